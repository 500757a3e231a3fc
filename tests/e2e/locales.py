"""The machine's locales as the end-to-end tests need them."""
import functools
import subprocess

HIDE_LOCALES = ["sh", "-c", 'mount -t tmpfs none /usr/lib/locale && exec "$0" "$@"']
# A private mount namespace: root's own, or a user namespace's for anyone else
# (the kernel gives none of them in a chroot to an ordinary user).
NAMESPACES = (["unshare", "--mount"], ["unshare", "--user", "--map-root-user", "--mount"])


@functools.cache
def without_any_locale():
    """A command prefix that runs a command with no locale installed at all
    (/usr/lib/locale, C.UTF-8 and the locale archive, under an empty file
    system), or None when this machine gives no private mount namespace."""
    for namespace in NAMESPACES:
        if subprocess.run(namespace + HIDE_LOCALES + ["true"], capture_output=True).returncode == 0:
            return namespace + HIDE_LOCALES
    return None


def installed(name):
    """Whether a locale of that name (fr_FR.UTF-8 is listed as fr_FR.utf8) is installed."""
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    return name in listed or name.replace("UTF-8", "utf8") in listed
