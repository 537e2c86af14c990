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

// Whether the parent lot belongs to another owner than the company's own third party (an
// empty owner counts as 0): such material takes no by-product of the company's own scrap.
bool Lote_Pai_de_Terceiros(const QString &Serie_Lote, int ID_Lote);
// A by-product cut of the process: "inserir_subproduto_op" with the process's next plan number,
// in the current user's name. The server's refusal text, empty when it was accepted.
QString Inserir_SubProduto_OP(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc, int ID_Produto, const QString &Descricao);
