"""Turns the drawings, tables and note lists in assets/ into the atlases, fonts and sounds that the game loads."""
