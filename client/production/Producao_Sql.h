#pragma once
// Pieces of select text the production windows share.

#include <QString>

// The lot number text of a series and a number column ("A.Serie_Lote_Pai", "A.ID_Lote_Pai"):
// the trimmed series and the number zero-padded to six digits; a longer number stays whole
// (B1234567), never cut.
QString Numero_de_Lote_Producao(const QString &Serie, const QString &ID_Lote);

// The status of a production order (0 when unknown).
int Retornar_Status_Ordem_Producao(int ID_Ordem_Producao);
// A process may be cancelled while no live production receipt or expedition stands on it and it
// has no processing purchase order.
bool Verificar_Processo_Cancelavel(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc);
