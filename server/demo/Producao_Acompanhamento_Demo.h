#pragma once
// The demo's machine sensors: one reading of the demo company's sensors, as the sensor service
// writes them (the slitter's sensor running, the press's stopped).

#include <QDateTime>

namespace vx::server {

class ServerCore;

void Gravar_Leitura_Sensores_Demo(ServerCore &core, const QDateTime &agora);

} // namespace vx::server
