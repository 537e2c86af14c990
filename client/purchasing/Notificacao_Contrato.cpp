/*
 * Ties the decision on a contract or receipt to the message that announces it: the text is written
 * first, the callback then takes the step, and the mail leaves last. The other functions supply
 * what surrounds that order: the SQL for a receipt's total, the text line of one receipt, the
 * approve or reprove command, and the superior read from CA_Entidade. Nothing is kept between
 * calls.
 */
#include "client/purchasing/Notificacao_Contrato.h"

#include "client/shell/EMail.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"

#include <QDomDocument>

bool Notificar_Decisao_Contrato(QWidget *janela, const QString &Assunto, const QString &Corpo, const QString &Para_Logins,
                                const QStringList &Outros, const std::function<bool()> &Decidir)
{
    TEMail_Rascunho rascunho;
    rascunho.Assunto = Assunto;
    rascunho.Corpo = Corpo;
    rascunho.Para_Logins = Para_Logins;
    rascunho.Assunto_Fixo = true;
    const TEMail_Escrito escrito = Escrever_EMail(janela, rascunho);
    if (!escrito.Enviado())
        return false;
    // When Decidir answers false no mail goes, yet the function still answers true: the result
    // tells only that the dialog was sent. A caller that needs the outcome must keep it from
    // inside Decidir.
    if (Decidir())
        Enviar_EMail_Entidades(escrito.Assunto, escrito.Texto, false, false, escrito.Destinatarios(Outros));
    return true;
}

std::optional<bool> Notificar_Decisao_Recebimento(QWidget *janela, const TEMail_Rascunho &Rascunho, int Responsavel,
                                                  const std::function<bool()> &Decidir)
{
    const TEMail_Escrito escrito = Escrever_EMail(janela, Rascunho);
    if (!escrito.Enviado())
        return std::nullopt;
    // Here a step not taken is told apart from a closed dialog. Test has_value() before the value:
    // an optional that holds false still converts to true.
    if (!Decidir())
        return false;
    QStringList destinatarios;
    if (Responsavel > 0)
        destinatarios << QString::number(Responsavel);
    Enviar_EMail_Entidades(escrito.Assunto, escrito.Texto, false, false, destinatarios << escrito.Destinatarios({}));
    return true;
}

QString Expressao_Total_Recebimento_Contrato(const QString &Recebimento, const QString &Item)
{
    // Both names go into the SQL text as they are, so they must match the aliases of the caller's
    // From clause. Price 10.50, quantity 3 and expenses 2.25 give 33.75.
    return QStringLiteral("Cast(IsNull(%2.Preco_Unitario_Contrato_Item, 0) * IsNull(%1.Qtde_Contrato_ItemRec, 0)"
                          " + IsNull(%1.Outras_Despesas_Acessorias, 0) as Decimal(18, 2))")
        .arg(Recebimento, Item);
}

QString Linha_Recebimento_Contrato(const vx::Field &Numero, const QString &Descricao, const vx::Field &Quantidade, const vx::Field &Vencimento,
                                   const QString &Legenda_Data)
{
    // The CR comes first, so lines can be appended to a text without a separator. A null quantity
    // or date gives empty text, not a 0 or a default date.
    return QStringLiteral("\rItem: ") + Preencher_Zeros_Esquerda(Numero.asString(), 6) + QStringLiteral(" - ") + Descricao
           + QStringLiteral("   -   Qtde: ") + Preencher_Espacos_Esquerda(Quantidade.isNull() ? QString() : vx::floatToStr(Quantidade.asDecimal()), 10)
           + QStringLiteral("  -  ") + Legenda_Data + (Vencimento.isNull() ? QString() : vx::dateTimeToStr(Vencimento.asDateTime()));
}

bool Enviar_Comando_Recebimento_Contrato(bool Aprovar, int Contrato, int Item, int Recebimento)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, Aprovar ? QStringLiteral("aprovar_co_contrato_item_recebimento") : QStringLiteral("reprovar_co_contrato_item_recebimento"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_contrato"), QString::number(Contrato));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_contrato_item"), QString::number(Item));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_contrato_item_recebimento"), QString::number(Recebimento));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
    if (!r.Aceito())
        vx::information(r.Recusa);
    return r.Aceito();
}

TResponsavel_Escolhido Retornar_Superior_Usuario_Atual()
{
    TResponsavel_Escolhido superior;
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select ID_Entidade, Descricao_Entidade  From CA_Entidade  Where ID_Entidade in"
                       " (Select ID_Entidade_Pai From CA_Entidade Where ID_Entidade = ")
        + vx::sqlNumber(frmMain->Entidade_Atual) + QStringLiteral(")"));
    // The size is tested first because both columns are read by index below. No row, or an id that
    // is not a positive number, leaves the default superior.
    if (linha.size() < 2 || vx::strToIntDef(linha[0].trimmed(), 0) <= 0)
        return superior;
    superior.ID = int(vx::strToIntDef(linha[0].trimmed(), 0));
    superior.Nome = linha[1].trimmed();
    return superior;
}
