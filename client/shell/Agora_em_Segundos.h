#pragma once
// The clock's moment without its milliseconds, as registers stamp their rows (a stamp kept to
// the second compares equal after it comes back from the server).

#include <QDateTime>

QDateTime Agora_em_Segundos();
