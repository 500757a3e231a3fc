"""The machine's locales as the end-to-end tests need them."""
import subprocess

# Runs a command with no locale installed at all: /usr/lib/locale (C.UTF-8 and
# the locale archive) hidden under an empty file system in a private mount namespace.
WITHOUT_ANY_LOCALE = ["unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
                      'mount -t tmpfs none /usr/lib/locale && exec "$0" "$@"']


def locales_can_be_hidden():
    return subprocess.run(WITHOUT_ANY_LOCALE + ["true"], capture_output=True).returncode == 0


def installed(name):
    """Whether a locale of that name (fr_FR.UTF-8 is listed as fr_FR.utf8) is installed."""
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    normalized = name.replace("UTF-8", "utf8")
    return name in listed or normalized in listed
