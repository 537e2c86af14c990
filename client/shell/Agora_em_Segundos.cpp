/*
 * Reads the clock once, so date and time belong to the same moment, then drops the milliseconds.
 */
#include "client/shell/Agora_em_Segundos.h"

#include "platform/system/Clock.h"

QDateTime Agora_em_Segundos()
{
    const QDateTime agora = vx::now();
    return QDateTime(agora.date(), QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
}
