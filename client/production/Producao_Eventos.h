#pragma once
// What the shop-floor windows read of a resource's events (PR_Recurso_Evento): the open shift,
// the latest event and the select of the latest events they list. Type 20 is production, 100
// the start and 200 the end of a shift; a start of shift without end is the open shift.

#include <QDateTime>
#include <QString>

#include <optional>

namespace vx {
class ClientDataSet;
}

constexpr int kPR_Evento_Producao = 20;
constexpr int kPR_Inicio_Turno = 100;
constexpr int kPR_Final_Turno = 200;

// Whether the resource has a start of shift with a start date and no end.
bool Turno_Aberto(int ID_Recurso);
// The registration number of the operator who opened the resource's shift (0 when none).
int Registro_do_Operador_do_Turno(int ID_Recurso);

// The resource's latest event that has a start.
struct TUltimo_Evento {
    int ID_Tipo_Evento = 0;
    QDateTime Inicio, Final; // Final invalid while the event is open
};
std::optional<TUltimo_Evento> Ultimo_Evento_do_Recurso(int ID_Recurso);

// The resource's 60 latest events with their type's description and the recording user's
// name (as Descricao_Entidade and as Operador); only those of the order process when the
// order is above 0.
QString Sentenca_Eventos_do_Recurso(int ID_Recurso, int ID_Ordem_Producao = 0, int ID_Ordem_Producao_Proc = 0);
// Opens the events with that select through the production module and shows them oldest
// first, on the latest.
void Abrir_Eventos_do_Recurso(vx::ClientDataSet &Eventos, const QString &Sentenca);

