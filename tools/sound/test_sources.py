"""The renderer's reading of sources: a malformed line stops it with the file, the line and what
is wrong, and a good source renders to exactly its length."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import render  # noqa: E402
import sources  # noqa: E402

PALETTE = "instrument pluck modal partials=4 ring=0.3\n"

BAD = [
    ("no length", "patch", "pluck note=A4\n", "no length"),
    ("no sound", "patch", "length 0.5\n", "no sound"),
    ("unknown instrument", "patch", "length 0.5\nharp note=A4\n", "no instrument or kind 'harp'"),
    ("unknown parameter", "patch", "length 0.5\npluck note=A4 colour=red\n", "takes no 'colour'"),
    ("word without a value", "patch", "length 0.5\npluck A4\n", "expected key=value"),
    ("no tempo", "score", "voice a pluck\npattern P\n  a A4 . . . . . . .\norder P\n", "no tempo"),
    ("a short bar", "score", "tempo 90\nvoice a pluck\npattern P\n  a A4 . . | . . . . . . . .\norder P\n",
     "holds 3 steps, not 8"),
    ("rows of two lengths", "score",
     "tempo 90\nvoice a pluck\nvoice b pluck\npattern P\n  a A4 . . . . . . .\n  b A4 . . . . . . . . . . . . . . .\norder P\n",
     "differ in length"),
    ("not a step", "score", "tempo 90\nvoice a pluck\npattern P\n  a A4 H . . . . . .\norder P\n", "not a step: 'H'"),
    ("an order of nothing", "score", "tempo 90\nvoice a pluck\npattern P\n  a A4 . . . . . . .\norder Q\n",
     "no pattern 'Q'"),
]


class Sources(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.palette = self.write("palette.txt", PALETTE)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def test_a_malformed_source_names_its_fault(self):
        for label, kind, text, message in BAD:
            with self.subTest(label):
                path = self.write("bad." + kind, text)
                palette = sources.read_palette(self.palette)
                read = sources.read_patch if kind == "patch" else sources.read_score
                with self.assertRaises(sources.SourceError) as raised:
                    read(path, palette)
                self.assertIn(message, str(raised.exception))
                self.assertIn("bad." + kind, str(raised.exception))

    def test_a_sound_that_cannot_be_played_names_its_line(self):
        palette = sources.read_palette(self.palette)
        for text, message in (("length 0.5\n\npluck dur=0.2\n", "needs note= or freq="),
                              ("length 0.5\nmodal note=A4 ratios=1,2 amps=1\n", "1 amps for 2 ratios")):
            with self.subTest(message):
                patch = sources.read_patch(self.write("odd.patch", text), palette)
                with self.assertRaises(sources.SourceError) as raised:
                    render.render_patch(patch, "odd")
                self.assertIn(message, str(raised.exception))
                self.assertIn("odd.patch:", str(raised.exception))

    def test_a_patch_renders_to_its_length_and_a_score_to_its_bars(self):
        palette = sources.read_palette(self.palette)
        patch = sources.read_patch(self.write("p.patch", "length 0.4\npluck note=F#4 dur=0.2\n"), palette)
        sound = render.render_patch(patch, "p")
        self.assertEqual(len(sound), int(0.4 * 44100))
        self.assertGreater(max(sound), 0.01)
        score = sources.read_score(self.write("s.score", "tempo 120\nmeter 4 2\nvoice a pluck\n"
                                              "pattern P\n  a A4 ~ C5 . E5 . . . | . . . . . . . . # a comment\n"
                                              "order P P\n"), palette)
        # Two bars a pattern, played twice: four bars of four beats at 120 a minute.
        self.assertEqual(len(render.render_score(score, "s")), 8 * 44100)


if __name__ == "__main__":
    unittest.main()
