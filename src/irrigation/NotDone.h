#pragma once
/** @brief What the schedule list says when a change of it did not reach the controller. */

#include "Commands.h"

#include <QString>

namespace irrigation {

// "Öntöző 3, 7:05, 30 perc": a slot in words.
QString slotWords(const EntryValues &values);
QString slotWords(const ScheduleEntry &entry);

// Why a command did not take: the controller answered without doing it, or did not answer.
QString notDoneReason(bool answered);

QString notSavedText(const EntryValues &values, bool answered);
QString notDeletedText(const ScheduleEntry &entry, bool answered);
QString notAddedText(bool answered);

} // namespace irrigation
