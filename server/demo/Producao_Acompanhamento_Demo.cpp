// The follow-up panel's demo rows that follow the day: today's shift of the on-line slitter 3
// (started three hours ago, 3.5 t produced, an open production event on process 13410/1 since
// two hours ago) and a first reading of the sensors.

#include "server/demo/Producao_Acompanhamento_Demo.h"

#include "server/core/CommandContext.h"
#include "server/core/Database.h"
#include "server/core/ServerCore.h"

#include <mutex>

namespace vx::server {

namespace {

// Seeds one resource's event timeline backwards from the current clock and appends sensor
// readings. Demo creation and the later periodic call share this insert; it only adds rows, so
// readings accumulate.
void gravarLeitura(Database &db, const QDateTime &agora)
{
    db.execute(QStringLiteral("INSERT INTO PR_Sensor_Leitura (ID_Empresa, Status_dos_Sensores, Data_Hora_Leitura) VALUES (?, ?, ?)"),
               {Value(1), Value(QStringLiteral("10")), dateTimeValue(agora.addMSecs(-agora.time().msec()))});
}

} // namespace

void createDemo_Producao_Acompanhamento_Demo(Database &db)
{
    const QDateTime agora = QDateTime::currentDateTime();
    // Every event time below derives from this instant, cut to the whole second: at 14:20:35.480
    // the shift starts at 11:20:35.000.
    const QDateTime turno = agora.addSecs(-3 * 3600).addMSecs(-agora.time().msec());
    const QString sql = QStringLiteral(
        "INSERT INTO PR_Recurso_Evento (ID_Recurso_Evento, ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento, ID_Ordem_Producao,"
        " ID_Ordem_Producao_Proc, ID_Operador, Numero_Registro_Operador, Observacao_Evento, Quantidade_Produzida) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // With no end time and no order, this event stays open beside the production events that
    // follow.
    db.execute(sql, {Value(13410), Value(13410), Value(100), dateTimeValue(turno), Value(), Value(), Value(), Value(1), Value(1002), Value(), Value()});
    // Runs from minute 10 to minute 60 of the shift, ending exactly where the next event starts.
    db.execute(sql, {Value(13411), Value(13410), Value(20), dateTimeValue(turno.addSecs(600)), dateTimeValue(turno.addSecs(3600)),
                     Value(13410), Value(1), Value(1), Value(1002), Value(QStringLiteral("Primeira bobina")), Value(QStringLiteral("3.500"))});
    db.execute(sql, {Value(13412), Value(13410), Value(20), dateTimeValue(turno.addSecs(3600)), Value(), Value(13410), Value(1), Value(1),
                     Value(1002), Value(), Value()});
    // Matches the first production event's start; the process row must already exist, or this
    // changes nothing.
    db.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET Data_Inicio_Processo = ? WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
               {dateTimeValue(turno.addSecs(600)), Value(13410), Value(1)});
    gravarLeitura(db, agora);
}

void Gravar_Leitura_Sensores_Demo(ServerCore &core, const QDateTime &agora)
{
    // Held through the insert, because the server's threads share this core while readings are
    // written.
    std::lock_guard lock(core.mutex());
    gravarLeitura(core.database(), agora);
}

} // namespace vx::server
