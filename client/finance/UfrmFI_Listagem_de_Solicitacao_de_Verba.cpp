/*
 * Lists the funding-request items paid in a period and shows them in a report preview. The click
 * handler checks the dates, has Sentenca_Solicitacoes_Liquidadas build the select from the
 * window's choices, and loads the rows into the window's own dataset. That dataset stays open
 * between clicks, so later prints reopen it with the new sentence. The report receives a cloned
 * cursor on those rows along with its heading texts.
 */
#include "client/finance/UfrmFI_Listagem_de_Solicitacao_de_Verba.h"

#include "client/finance/Escopo_Terceiro.h"
#include "client/finance/UrptFI_Listagem_de_Solicitacao_de_Verba.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// The inner joins keep only items linked to a movement, and an item linked to several qualifying
// movements comes out once for each. The account and its ledger account are left-joined, so an
// item without them is still listed with those columns null. The company condition and the two
// dates are filled in by a single arg call, while the typed descriptions are appended afterwards,
// so a "%1" typed in a description is never taken for a placeholder.
QString Sentenca_Solicitacoes_Liquidadas(const QDate &Inicial, const QDate &Final, bool Todas_as_Filiais, const QString &Descricao_Geral,
                                         const QString &Descricao_Item)
{
    // Items still valid (1) of approved requests (5), paid by a finalised (2) movement that is no
    // cancellation (type 5) and was not cancelled itself.
    QString sql = QStringLiteral(
                      "Select I.ID_Empresa, I.ID_Solicitacao_Verba, I.ID_Solicitacao_Verba_Item, M.Data_do_Movimento, S.Data_Previsao,"
                      " S.Descr_Geral_SV, I.Descr_SV_Item, C.Descr_Conta, I.Valor_Pago, C.ID_Conta_Contabil, P.Descricao_Conta_Contabil"
                      "  From FI_Solicitacao_Verba_Item I"
                      "  Inner Join FI_Solicitacao_Verba S On S.ID_Solicitacao_Verba = I.ID_Solicitacao_Verba"
                      "  Inner Join FI_Movimento_Item_SV_Item V On V.ID_Solicitacao_Verba = I.ID_Solicitacao_Verba"
                      "   and V.ID_Solicitacao_Verba_Item = I.ID_Solicitacao_Verba_Item"
                      "  Inner Join FI_Movimento M On M.ID_Movimento = V.ID_Movimento"
                      "  Left Join FI_Conta C On C.ID_Empresa = I.ID_Empresa and C.ID_Conta = I.ID_Conta"
                      "  Left Join CT_Plano_Conta P On P.ID_Empresa = C.ID_Empresa and P.ID_Conta_Contabil = C.ID_Conta_Contabil"
                      " Where I.ID_Status_Sol_Verba_Item = 1"
                      "   and S.ID_Status_Solicitacao_Verba = 5"
                      "   and %1"
                      "   and M.Data_do_Movimento >= %2 and M.Data_do_Movimento <= %3"
                      "   and M.ID_Status_Movimento = 2"
                      "   and M.ID_Tipo_Movimento <> 5"
                      "   and M.ID_Movimento_Cancelamento Is Null")
                      .arg(Condicao_Empresas(QStringLiteral("S.ID_Empresa"), Todas_as_Filiais, false), vx::sqlDate(Inicial), vx::sqlDate(Final));
    // A blank description adds no condition. Otherwise the trimmed text is searched anywhere in
    // the column: " obra " becomes a Like on %obra%, quoted through sqlText because it is free
    // text.
    if (!Descricao_Geral.trimmed().isEmpty())
        sql += QStringLiteral("   and S.Descr_Geral_SV Like ") + vx::sqlText(QLatin1Char('%') + Descricao_Geral.trimmed() + QLatin1Char('%'));
    // This works independently of the request's description; when both are given, an item must
    // match both.
    if (!Descricao_Item.trimmed().isEmpty())
        sql += QStringLiteral("   and I.Descr_SV_Item Like ") + vx::sqlText(QLatin1Char('%') + Descricao_Item.trimmed() + QLatin1Char('%'));
    // The leading space is needed, since the text before it may end directly in a quoted value or
    // a Null.
    return sql + QStringLiteral(" Order By I.ID_Empresa, M.Data_do_Movimento, I.ID_Solicitacao_Verba, I.ID_Solicitacao_Verba_Item");
}

TfrmFI_Listagem_de_Solicitacao_de_Verba::TfrmFI_Listagem_de_Solicitacao_de_Verba(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Listagem_de_Solicitacao_de_Verba"));
    setWindowTitle(QStringLiteral("Relatório de Solicitação de Verba Liquidadas"));
    vx::FormBuilder form(this);
    auto datas = form.group(QStringLiteral("gbData_Pagamento"), QStringLiteral("Data de Pagamento")).row();
    edtData_Pagamento_Inicial = datas.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Pagamento_Inicial"), new vx::DBDateEdit());
    edtData_Pagamento_Final = datas.field(QStringLiteral("até"), QStringLiteral("edtData_Pagamento_Final"), new vx::DBDateEdit());
    datas.stretch();
    cbTodas_as_Filiais = form.add(QStringLiteral("cbTodas_as_Filiais"), new QCheckBox(QStringLiteral("Todas as Filiais")));
    edtDescricao_Geral = form.field(QStringLiteral("Descrição Geral da S.V."), QStringLiteral("edtDescricao_Geral"), new QLineEdit());
    edtDescricao_Item = form.field(QStringLiteral("Descrição do Item da S.V."), QStringLiteral("edtDescricao_Item"), new QLineEdit());
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
}

void TfrmFI_Listagem_de_Solicitacao_de_Verba::btnImprimirClick()
{
    // Only the two dates are obligatory, whatever the message suggests; the company box and both
    // descriptions may be left alone. Without this check an empty date would reach the select.
    if (edtData_Pagamento_Inicial->isEmpty() || edtData_Pagamento_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar todos os parâmetros para o Relatório"));
        return;
    }
    const QDate inicial = edtData_Pagamento_Inicial->date(), final_ = edtData_Pagamento_Final->date();
    const QString sql = Sentenca_Solicitacoes_Liquidadas(inicial, final_, cbTodas_as_Filiais->isChecked(), edtDescricao_Geral->text(), edtDescricao_Item->text());
    // The first print opens the dataset through its provider. Any later one finds it already
    // active, even after an empty result, and only swaps the sentence.
    if (cdsFI_Solicitacao_Verba.active())
        Reabrir_Tabela(cdsFI_Solicitacao_Verba, sql);
    else
        Abrir_Tabela(cdsFI_Solicitacao_Verba, QStringLiteral("SFI"), QStringLiteral("dspFI_Solicitacao_Verba"), sql);
    // Leaving here keeps the dataset open but empty, so the user can change the parameters and
    // print again.
    if (cdsFI_Solicitacao_Verba.isEmpty()) {
        vx::information(QStringLiteral("Não Existem Solicitações de Verba Liquidadas a serem impressas com os parâmetros informados"));
        return;
    }
    TrptFI_Listagem_de_Solicitacao_de_Verba relatorio(this);
    // The report reads the rows already fetched through a cloned cursor, instead of running the
    // select a second time.
    relatorio.cdsFI_Solicitacao_Verba.cloneCursor(cdsFI_Solicitacao_Verba);
    // The heading repeats the same two dates that went into the select, with day and month padded
    // to two digits: the 5th of March begins with 05/03.
    relatorio.qrlPeriodo = QStringLiteral("Período : ") + inicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ") +
                           final_.toString(QStringLiteral("dd/MM/yyyy"));
    relatorio.qrlImpresso_por = QStringLiteral("Impresso por : ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    // The report is a local object and is destroyed when this handler returns, so all its texts
    // and rows must be set before this call.
    relatorio.Visualizar();
}

void registerWindows_UfrmFI_Listagem_de_Solicitacao_de_Verba()
{
    vx::registerWindow<TfrmFI_Listagem_de_Solicitacao_de_Verba>(QStringLiteral("TfrmFI_Listagem_de_Solicitacao_de_Verba"));
}
