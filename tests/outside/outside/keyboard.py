"""Typing any text as real key events, through the X server's test extension.

A letter that the keyboard map lacks (Cyrillic on a Latin map) needs a key of its own. A tool that
binds a spare key for each letter and frees it again right after the key event races the program:
the program reads the map when it hears of the change, and by then the letter may be unbound
again, so the letter is lost. Here a letter's key, once bound, stays bound for the desktop's life,
so the program always reads a map that has it."""

import ctypes
import ctypes.util
import time

_SHIFT_L = 0xFFE1
_RETURN = 0xFF0D
_TAB = 0xFF09
# Between key events, as a fast typist types; the program gets each as its own event.
_KEY_INTERVAL = 0.02
_VENDOR_KEYS = 0x1008FF00
_VENDOR_KEYS_END = 0x1008FFFF
# Bound when the desktop starts, before any program reads the map.
ALPHABETS = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяґєії"


def _library(name):
    path = ctypes.util.find_library(name)
    if path is None:
        raise RuntimeError(f"lib{name} is not installed")
    return ctypes.CDLL(path)


def keysym_of(character):
    """The keysym that stands for `character`: Latin-1 letters are their own code, others the
    Unicode keysym."""
    if character == "\n":
        return _RETURN
    if character == "\t":
        return _TAB
    code = ord(character)
    if 0x20 <= code <= 0x7E or 0xA0 <= code <= 0xFF:
        return code
    return 0x01000000 | code


class Keyboard:
    """The keyboard of one X display. Letters it lacks get spare keys, bound once."""

    def __init__(self, display_name):
        self._x = _library("X11")
        self._xtest = _library("Xtst")
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        self._x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                                ctypes.POINTER(ctypes.c_int)]
        self._x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        self._x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                             ctypes.POINTER(ctypes.c_int)]
        self._x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self._x.XFree.argtypes = [ctypes.c_void_p]
        self._x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self._x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self._xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                  ctypes.c_ulong]
        self._display = self._x.XOpenDisplay(display_name.encode())
        if not self._display:
            raise RuntimeError(f"cannot open the X display {display_name}")
        self._keys = {}  # keysym -> (keycode, with shift)
        self._spare = []
        self._read_map()

    def _read_map(self):
        low, high = ctypes.c_int(), ctypes.c_int()
        self._x.XDisplayKeycodes(self._display, ctypes.byref(low), ctypes.byref(high))
        count = high.value - low.value + 1
        per_key = ctypes.c_int()
        table = self._x.XGetKeyboardMapping(self._display, low.value, count, ctypes.byref(per_key))
        try:
            for index in range(count):
                keycode = low.value + index
                symbols = [table[index * per_key.value + level] for level in range(per_key.value)]
                if all(keysym == 0 or _VENDOR_KEYS <= keysym <= _VENDOR_KEYS_END for keysym in symbols):
                    # Unbound, or a multimedia key that no test presses.
                    self._spare.append(keycode)
                    continue
                # Level 0 unshifted, level 1 with shift, as a plain keyboard map holds them.
                for level, keysym in enumerate(symbols[:2]):
                    if keysym and keysym not in self._keys:
                        self._keys[keysym] = (keycode, level == 1)
        finally:
            self._x.XFree(table)
        # Spare keys from the top down; the low ones stay as the map has them.
        self._spare.reverse()

    def _key_for(self, keysym):
        if keysym in self._keys:
            return self._keys[keysym]
        if not self._spare:
            raise RuntimeError(f"no spare key left for keysym {keysym:#x}")
        keycode = self._spare.pop(0)
        # A letter and its capital share a key, the capital with shift.
        character = chr(keysym & 0xFFFFFF) if keysym >= 0x01000000 else chr(keysym)
        lower, upper = character.lower(), character.upper()
        if len(lower) == 1 and len(upper) == 1 and lower != upper:
            pair = (keysym_of(lower), keysym_of(upper))
        else:
            pair = (keysym, keysym)
        symbols = (ctypes.c_ulong * 2)(*pair)
        self._x.XChangeKeyboardMapping(self._display, keycode, 2, symbols, 1)
        self._x.XSync(self._display, 0)
        self._keys.setdefault(pair[0], (keycode, False))
        self._keys.setdefault(pair[1], (keycode, pair[1] != pair[0]))
        return self._keys[keysym]

    def _press(self, keycode, with_shift):
        shift = self._x.XKeysymToKeycode(self._display, _SHIFT_L)
        if with_shift:
            self._xtest.XTestFakeKeyEvent(self._display, shift, 1, 0)
        self._xtest.XTestFakeKeyEvent(self._display, keycode, 1, 0)
        self._xtest.XTestFakeKeyEvent(self._display, keycode, 0, 0)
        if with_shift:
            self._xtest.XTestFakeKeyEvent(self._display, shift, 0, 0)
        self._x.XSync(self._display, 0)
        time.sleep(_KEY_INTERVAL)

    def bind(self, text):
        """Gives every letter of `text` a key, before any of them is typed."""
        for character in text:
            self._key_for(keysym_of(character))

    def type(self, text):
        """Types `text` into whatever has the keyboard focus."""
        self.bind(text)
        for character in text:
            self._press(*self._key_for(keysym_of(character)))
