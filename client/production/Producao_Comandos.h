#pragma once
// What the production windows share about the replies of the production module's commands.

#include "client/shell/XML_Comandos.h"

#include <QString>

// The text a refusal carries in the element the command names, or the server's general
// refusal; empty when the reply is empty (the command was done).
QString Texto_da_Recusa(const Resposta_Comando &Resposta, const QString &Elemento);

class QWidget;
namespace vx {
class ClientDataSet;
}

// The cancellation of a process (Plano 0) or of one of its cutting plans, once allowed: the
// question, the reason (typed at Prompt; an empty one is refused) and
// "cancelar_ordem_de_producao" in the current user's name, the server's refusal shown. False
// when nothing was sent.
bool Cancelar_Processo_ou_Plano(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc, int Plano, const QString &Prompt);
// The cancellation data of the current row of Dados (reason, responsible and moment).
void Mostrar_Dados_Cancelamento(QWidget *Dono, const QString &Identificador, const vx::ClientDataSet &Dados);
