#!/usr/bin/env python3
"""The live designer's page in headless Chromium, against the real program.

Opens the page with its key, opens ESSAI.KLR, drags a stress point and sees
the station table follow to the numbers kalmor-calc gives for the same curve,
saves, reloads and compares; the page without the key is refused. A
screenshot of the page is left beside the test's files for a person to look at.

Environment: KALMOR_ATELIER, KALMOR_CALC (the binaries), KALMOR_FIXTURES,
KALMOR_SCREENSHOT (where the picture goes).
"""
import csv
import io
import json
import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

ATELIER = os.environ["KALMOR_ATELIER"]
CALC = os.environ["KALMOR_CALC"]
FIXTURES = pathlib.Path(os.environ["KALMOR_FIXTURES"])


def browser(profile):
    options = Options()
    for flag in ("--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--window-size=1500,1800",
                 f"--user-data-dir={profile}"):
        options.add_argument(flag)
    # Chromium's sandbox refuses to start as root, and only then is it left out.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


def calc_stations(path):
    """kalmor-calc taper's stations of a design file: position -> (diam mm, form mm, kg/cm2, O)."""
    out = subprocess.run([CALC, "taper", str(path), "--format", "csv"], check=True, capture_output=True, text=True).stdout
    return {row["position_cm"]: (row["diameter_mm"], row["form_mm"], row["stress_kg_cm2"], row["stress_o"])
            for row in csv.DictReader(io.StringIO(out))}


def calc_json(*arguments):
    out = subprocess.run([CALC, *map(str, arguments), "--format", "json"], check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def signed(value):
    """A difference as kalmor-calc compare prints it: "+0.12", "-2.67", "0.00"."""
    return ("+" if value > 0 else "") + f"{value:.2f}"


class AtelierPage(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="kalmor-atelier-page-"))
        for name in ("ESSAI.KLR", "EVIDEE.KLR", "SEPT4.KLR"):
            shutil.copy(FIXTURES / name, self.folder / name)
        self.server = subprocess.Popen([ATELIER, str(self.folder), "--port", "0"], stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, text=True)
        self.url = None
        for line in self.server.stdout:
            found = re.search(r"(http://127\.0\.0\.1:\d+/\?cle=[0-9a-f]{64})", line)
            if found:
                self.url = found.group(1)
                break
        self.assertIsNotNone(self.url)
        self.base = self.url.split("?")[0]
        self.profile = tempfile.mkdtemp(prefix="kalmor-atelier-browser-")
        self.driver = browser(self.profile)
        self.wait = WebDriverWait(self.driver, 20)

    def tearDown(self):
        self.driver.quit()
        self.server.terminate()
        self.assertEqual(self.server.wait(10), 0)
        shutil.rmtree(self.profile, ignore_errors=True)
        shutil.rmtree(self.folder, ignore_errors=True)

    # The page is read in one script, never between two of its redraws.
    def table(self):
        rows = self.driver.execute_script(
            "return [...document.querySelectorAll('#stations tbody tr')]"
            ".map(r => [...r.cells].map(c => c.textContent));")
        return {cells[0]: tuple(cells[2:6]) for cells in rows}

    def open_design(self, name):
        self.wait.until(lambda d: d.find_elements(By.CSS_SELECTOR, f'#designs tbody tr[data-name="{name}"]'))
        self.driver.find_element(By.CSS_SELECTOR, f'#designs tbody tr[data-name="{name}"]').click()
        self.wait.until(lambda d: d.execute_script(
            "return document.getElementById('file-name').textContent === arguments[0]"
            " && document.querySelectorAll('#stations tbody tr').length > 10;", name))

    def points(self):
        return [tuple(p) for p in self.driver.execute_script(
            "return [...document.querySelectorAll('#points tbody input')]"
            ".map(i => [Number(i.dataset.position), Number(i.value)]);")]

    def test_without_the_key_the_page_is_refused(self):
        self.driver.get(self.base)
        self.assertIn("Accès refusé", self.driver.find_element(By.TAG_NAME, "body").text)
        self.assertEqual(self.driver.find_elements(By.ID, "designs"), [])
        self.driver.get(self.base + "?cle=" + "0" * 64)
        self.assertIn("Accès refusé", self.driver.find_element(By.TAG_NAME, "body").text)

    def test_a_dragged_point_gives_kalmor_calcs_numbers_and_survives_a_save_and_a_reload(self):
        driver = self.driver
        driver.get(self.url)
        # The key went into a cookie and out of the address bar.
        self.assertEqual(driver.current_url, self.base)
        self.assertEqual(driver.title, "Atelier KALMOR V")
        self.open_design("ESSAI.KLR")
        self.wait.until(lambda d: self.table() == calc_stations(FIXTURES / "ESSAI.KLR"))
        before = self.table()
        profile_before = driver.find_element(By.ID, "profile-plot").get_attribute("innerHTML")

        # The point at 50 cm (790 kg/cm2) dragged upwards.
        handle = driver.find_element(By.CSS_SELECTOR, '#stress-plot circle.point[data-index="3"]')
        ActionChains(driver).click_and_hold(handle).move_by_offset(0, -10).move_by_offset(0, -20) \
            .move_by_offset(0, -20).release().perform()
        self.wait.until(lambda d: self.points()[3][1] > 790)
        self.wait.until(lambda d: self.table() != before)
        dragged = self.points()
        self.assertEqual(dragged[3][0], 50)
        self.assertEqual(len(dragged), 10)
        self.assertNotEqual(driver.find_element(By.ID, "profile-plot").get_attribute("innerHTML"), profile_before)
        self.assertFalse(driver.find_element(By.ID, "dirty-mark").get_attribute("hidden"))

        driver.find_element(By.ID, "save").click()
        self.wait.until(lambda d: "enregistré" in d.find_element(By.ID, "message").text)
        saved = (self.folder / "ESSAI.KLR").read_bytes()
        self.assertIn(f"50,{dragged[3][1]}\r\n".encode(), saved)
        # The page's table is kalmor-calc's for the saved curve.
        expected = calc_stations(self.folder / "ESSAI.KLR")
        self.assertNotEqual(expected, before)
        self.wait.until(lambda d: self.table() == expected)
        page_table = self.table()

        driver.save_screenshot(os.environ.get("KALMOR_SCREENSHOT", str(self.folder / "atelier.png")))

        driver.refresh()
        self.open_design("ESSAI.KLR")
        self.assertEqual(self.points(), dragged)
        self.assertEqual(self.table(), page_table)
        self.assertTrue(driver.find_element(By.ID, "draft-offer").get_attribute("hidden"))

    def test_inches_and_a_compared_design_show_kalmor_calcs_numbers(self):
        driver = self.driver
        driver.get(self.url)
        self.open_design("ESSAI.KLR")
        Select(driver.find_element(By.ID, "units")).select_by_value("in")
        # Every 5 in with the butt, as kalmor-calc taper --step 5in gives them.
        expected = {f"{s['positionIn']:.2f}": (f"{s['diameterIn']:.4f}", f"{s['formIn']:.4f}", str(s["stressKgCm2"]),
                                               str(s["stressO"]))
                    for s in calc_json("taper", FIXTURES / "ESSAI.KLR", "--step", "5in")["stations"]}
        self.assertIn("82.68", expected)
        self.wait.until(lambda d: self.table() == expected)

        Select(driver.find_element(By.ID, "units")).select_by_value("mm")
        Select(driver.find_element(By.ID, "compare")).select_by_value("EVIDEE.KLR")
        comparison = calc_json("compare", FIXTURES / "ESSAI.KLR", FIXTURES / "EVIDEE.KLR")
        compared = comparison["stations"]
        # The other design and its difference beside each station, past this rod's butt too.
        expected = {str(row["positionCm"]): (f"{row['diameterMm'][1]:.2f}", signed(row["differenceMm"][1])
                                             if row["differenceMm"][1] is not None else "-")
                    for row in compared}
        self.assertEqual(expected["213"], ("7.55", "-"))

        def beside(d):
            rows = d.execute_script("return [...document.querySelectorAll('#stations tbody tr')]"
                                    ".map(r => [...r.cells].map(c => c.textContent));")
            return {cells[0]: tuple(cells[6:8]) for cells in rows if len(cells) == 8}
        self.wait.until(lambda d: beside(d) == expected)
        self.assertIn(comparison["designs"][1]["rodName"], driver.find_element(By.ID, "profile-plot").text)

    def test_unsaved_changes_are_offered_back_after_a_reload(self):
        driver = self.driver
        driver.get(self.url)
        self.open_design("SEPT4.KLR")
        field = driver.find_element(By.ID, "param-ferrulePosition")
        field.send_keys(Keys.CONTROL, "a", Keys.NULL, "100\n")
        self.wait.until(lambda d: not d.find_element(By.ID, "dirty-mark").get_attribute("hidden"))
        driver.execute_script("window.onbeforeunload = null;")
        # The warning before leaving is the browser's own dialogue: it is asked for.
        self.assertTrue(driver.execute_script(
            "const e = new Event('beforeunload', {cancelable: true}); window.dispatchEvent(e); return e.defaultPrevented;"))
        driver.execute_script("window.addEventListener('beforeunload', e => e.stopImmediatePropagation(), true);")
        driver.refresh()
        self.open_design("SEPT4.KLR")
        offer = driver.find_element(By.ID, "draft-offer")
        self.assertFalse(offer.get_attribute("hidden"))
        driver.find_element(By.ID, "draft-take").click()
        self.wait.until(lambda d: d.find_element(By.ID, "param-ferrulePosition").get_attribute("value") == "100")
        # A refused answer is said next to its field, the design as it was.
        field = driver.find_element(By.ID, "param-ferrulePosition")
        field.send_keys(Keys.CONTROL, "a", Keys.NULL, "999\n")
        self.wait.until(lambda d: "La virole doit être sur la canne" in d.find_element(By.ID, "parameters").text)
        self.assertEqual(field.get_attribute("value"), "100")

    def test_a_file_changed_on_disk_is_not_replaced_and_save_as_is_offered(self):
        driver = self.driver
        driver.get(self.url)
        self.open_design("ESSAI.KLR")
        other = (FIXTURES / "EVIDEE.KLR").read_bytes()
        (self.folder / "ESSAI.KLR").write_bytes(other)
        driver.find_element(By.ID, "save").click()
        self.wait.until(lambda d: "Enregistrer sous" in d.find_element(By.ID, "message").text)
        self.assertEqual((self.folder / "ESSAI.KLR").read_bytes(), other)
        driver.find_element(By.ID, "save-as").click()
        name = driver.find_element(By.ID, "save-as-name")
        name.clear()
        name.send_keys("COPIE")
        driver.find_element(By.ID, "save-as-ok").click()
        self.wait.until(lambda d: "COPIE.klr enregistré" in d.find_element(By.ID, "message").text)
        self.assertEqual((self.folder / "COPIE.klr").read_bytes(), (FIXTURES / "ESSAI.KLR").read_bytes())


if __name__ == "__main__":
    unittest.main()
