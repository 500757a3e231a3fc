#!/usr/bin/env python3
"""The live edit's latency: a stress point of a 240 cm rod dragged in headless
Chromium, from each pointer event to the plots and tables drawn again with the
server's answer, as the page measures it with performance.now(). A figure to
read (the goal is a p95 under 50 ms), not a test.

Usage: atelier_latency.py BUILD_DIR [MOVES]
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "atelier"))
build = pathlib.Path(sys.argv[1]).resolve()
moves = int(sys.argv[2]) if len(sys.argv) > 2 else 120
os.environ.setdefault("KALMOR_ATELIER", str(build / "atelier" / "kalmor-atelier"))
os.environ.setdefault("KALMOR_CALC", str(build / "tools" / "kalmor-calc"))
os.environ.setdefault("KALMOR_FIXTURES", str(pathlib.Path(__file__).resolve().parents[1] / "fixtures"))

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

import browser_test  # noqa: E402

folder = pathlib.Path(tempfile.mkdtemp(prefix="kalmor-latency-"))
fixtures = pathlib.Path(os.environ["KALMOR_FIXTURES"])
subprocess.run([os.environ["KALMOR_CALC"], "convert", str(fixtures / "ESSAI.KLR"), "--write", str(folder / "L240.klr"),
                "--length", "240"], check=True, capture_output=True)
server = subprocess.Popen([os.environ["KALMOR_ATELIER"], str(folder), "--port", "0"], stdout=subprocess.PIPE, text=True)
url = next(m.group(1) for m in (re.search(r"(http://\S+\?cle=\w+)", line) for line in server.stdout) if m)
profile = tempfile.mkdtemp(prefix="kalmor-latency-browser-")
driver = browser_test.browser(profile)
try:
    driver.get(url)
    wait = WebDriverWait(driver, 20)
    wait.until(lambda d: d.find_elements(By.CSS_SELECTOR, '#designs tbody tr[data-name="L240.klr"]'))
    driver.find_element(By.CSS_SELECTOR, '#designs tbody tr[data-name="L240.klr"]').click()
    wait.until(lambda d: d.execute_script("return document.querySelectorAll('#stations tbody tr').length > 40"))
    driver.execute_script("window.kalmorLatency.reset()")
    handle = driver.find_element(By.CSS_SELECTOR, '#stress-plot circle.point[data-index="4"]')
    chain = ActionChains(driver).click_and_hold(handle)
    for i in range(moves):
        chain.move_by_offset(0, -1 if (i // 20) % 2 == 0 else 1).pause(0.02)
    chain.release().perform()
    wait.until(lambda d: d.execute_script("return window.kalmorLatency.samples.length") > 0)
    samples = driver.execute_script("return window.kalmorLatency.samples")
    median = driver.execute_script("return window.kalmorLatency.percentile(50)")
    p95 = driver.execute_script("return window.kalmorLatency.percentile(95)")
    print(f"240 cm rod, {moves} pointer moves, {len(samples)} redrawn answers: "
          f"median {median:.1f} ms, p95 {p95:.1f} ms, worst {max(samples):.1f} ms")
finally:
    driver.quit()
    server.terminate()
    server.wait()
    shutil.rmtree(profile, ignore_errors=True)
    shutil.rmtree(folder, ignore_errors=True)
