"""Builds the extension module with the project's own CMake build.

The library's sources are listed once, in the project's CMakeLists.txt files;
this script only configures the project with MONEDA_PYTHON on (library,
breakdown engine and extension, nothing else) and builds the `_moneda` target
with the Python that runs it. From the repository the project is the folder
above; a source distribution carries a copy of it in `proyecto/`.
"""

import os
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext
from setuptools.command.sdist import sdist

HERE = Path(__file__).resolve().parent
COPIED_PROJECT = "proyecto"
# What a source distribution needs of the project to build the extension.
PROJECT_PARTS = ["CMakeLists.txt", "cmake", "platform", "share", "app", "engine", "res",
                 "python/CMakeLists.txt", "python/src"]


def project_root() -> Path:
    for candidate in (HERE / COPIED_PROJECT, HERE.parent):
        if (candidate / "share" / "CMakeLists.txt").is_file():
            return candidate
    sys.exit("moneda: the C++ project (share/, platform/) is neither in "
             f"{COPIED_PROJECT}/ nor in the folder above")


class CMakeBuild(build_ext):
    def build_extension(self, ext: Extension) -> None:
        build = Path(self.build_temp).resolve() / "cmake"
        build.mkdir(parents=True, exist_ok=True)
        out = Path(self.get_ext_fullpath(ext.name)).parent.resolve()
        configure = [
            "cmake", "-S", str(project_root()), "-B", str(build),
            "-DCMAKE_BUILD_TYPE=Release",
            "-DCMAKE_POSITION_INDEPENDENT_CODE=ON",
            "-DMONEDA_PYTHON=ON",
            "-DBUILD_CALCULATOR=OFF", "-DBUILD_CLI=OFF", "-DBUILD_TERMINAL=OFF",
            "-DBUILD_TESTING=OFF", "-DMONEDA_BUILD_TESTING=OFF",
            f"-DPYTHON_EXECUTABLE={sys.executable}",
            f"-DPython_EXECUTABLE={sys.executable}",
            f"-DCMAKE_LIBRARY_OUTPUT_DIRECTORY={out}",
        ]
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "2")
        subprocess.run(configure, check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "_moneda", "-j", jobs],
                       check=True)


class SdistWithProject(sdist):
    def make_release_tree(self, base_dir: str, files) -> None:
        super().make_release_tree(base_dir, files)
        root = project_root()
        for part in PROJECT_PARTS:
            source, target = root / part, Path(base_dir) / COPIED_PROJECT / part
            if source.is_dir():
                shutil.copytree(source, target, ignore=shutil.ignore_patterns("__pycache__"))
            elif source.is_file():
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(source, target)


setup(
    ext_modules=[Extension("moneda._moneda", sources=[])],
    cmdclass={"build_ext": CMakeBuild, "sdist": SdistWithProject},
)
