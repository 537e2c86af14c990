#pragma once
// The notice of a decision on a contract or on one of its receipts: the user writes it in the
// compose dialog (subject fixed); the decision is carried out only when he sends it, and the
// notice goes only when the decision was carried out.

#include "client/shell/Consultas.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// False when the dialog was given up (nothing decided, nothing sent). Outros are the user ids
// that receive it after those the user added; Decidir answers whether the step was taken.
bool Notificar_Decisao_Contrato(QWidget *janela, const QString &Assunto, const QString &Corpo, const QString &Para_Logins,
                                const QStringList &Outros, const std::function<bool()> &Decidir);

// The notice of a decision on a receipt to the user who answers for it: the user writes it in
// the compose dialog from Rascunho; the decision is taken once he sends it, and the notice goes
// (to Responsavel, the sender for his blind copy, then the users he added) only when it was
// taken. nullopt when the dialog was given up (nothing decided), else whether it was taken.
struct TEMail_Rascunho;
std::optional<bool> Notificar_Decisao_Recebimento(QWidget *janela, const TEMail_Rascunho &Rascunho, int Responsavel,
                                                  const std::function<bool()> &Decidir);

namespace vx {
class Field;
} // namespace vx

// A receipt's total in a select: unit price × quantity + accessory expenses, missing values as
// 0, as decimal (18, 2); Recebimento and Item alias the receipt and its contract item.
QString Expressao_Total_Recebimento_Contrato(const QString &Recebimento, const QString &Item);
// One receipt in the notice of its decision: CR, number, description, quantity and due date
// after Legenda_Data.
QString Linha_Recebimento_Contrato(const vx::Field &Numero, const QString &Descricao, const vx::Field &Quantidade, const vx::Field &Vencimento,
                                   const QString &Legenda_Data);
// "aprovar_co_contrato_item_recebimento" or "reprovar_co_contrato_item_recebimento"; a refusal
// is shown and answers false.
bool Enviar_Comando_Recebimento_Contrato(bool Aprovar, int Contrato, int Item, int Recebimento);
// The current user's superior (the CA_Entidade row his ID_Entidade_Pai names), the approver a
// new contract or receipt proposes; ID 0 when he has none.
TResponsavel_Escolhido Retornar_Superior_Usuario_Atual();
