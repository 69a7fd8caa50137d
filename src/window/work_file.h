#pragma once

#include <QByteArray>
#include <QString>

class TMainForm;

// The work of the window as it is kept between starts, so that a crash or a
// kill loses nothing: the problem that Файл → Сохранить writes, its numbers
// exactly (a problem still being typed may be none that a problem file holds
// yet), and of a run the order of its events, the constraints it added with
// their derivations, where the history stands, the phase and the status
// line. A run is restored by making its steps again through the window's
// handlers, which every run decides the same way.

// Where the work is kept: the user's data folder of the program.
QString WorkFilePath();

// What of the window's work is written: all of it, to be restored; or what a
// saved problem file keeps, to tell whether the work is saved (the view of
// the numbers and the status line are not the problem's).
enum class TWorkPart { Whole, WhatAFileKeeps };

// The work the window holds; empty when there is none (no row entered). A
// cell of the entry grids that is no number raises the program's error.
QByteArray WorkOf(const TMainForm& Form, TWorkPart Part = TWorkPart::Whole);

// Puts Work (as WorkOf wrote it) back into the window: the problem entered
// as an opened file is, the run's steps and constraints made again, then
// back in the history to where it stood. Bytes that are not such work raise
// the program's error.
void RestoreWork(TMainForm& Form, const QByteArray& Work);
