/*
 * Composes the Select that looks up requests in FI_Solicitacao_Verba, limited to those the current
 * user may see. The constructor asks for the search permission once and keeps the answer for the
 * filter. The button first has Validar_Dados_Pesquisa judge the fields, shows its message if there
 * is one, and otherwise builds the sentence and accepts. On the way out done() copies the sentence
 * into a property for the caller.
 */
#include "client/finance/UfrmProcura_FI_Solicitacao_Verba.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

TfrmProcura_FI_Solicitacao_Verba::TfrmProcura_FI_Solicitacao_Verba(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_FI_Solicitacao_Verba"));
    setWindowTitle(QStringLiteral("Pesquisa de Solicitações de Verba"));
    // Kept in a member, so the answer obtained on opening serves every click in this dialog.
    Usuario_com_Permissao_de_Pesquisa = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Pesquisar_Solicitacoes_de_Verba, false);
    Abrir_Tabela(cdsFI_Status_Solicitacao_Verba, QStringLiteral("SFI"), QStringLiteral("dspFI_Status_Solicitacao_Verba"),
                 QStringLiteral("Select *  From FI_Status_Solicitacao_Verba  Order By Descr_Status_Solicitacao_Verba"));
    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtID_Solicitacao_Verba = l1.field<QLineEdit>(QStringLiteral("Número da SV"), QStringLiteral("edtID_Solicitacao_Verba"));
    // Accepts whole numbers up to the 32-bit signed maximum, whose ten digits match the width set
    // below.
    edtID_Solicitacao_Verba->setValidator(new QIntValidator(0, 2147483647, edtID_Solicitacao_Verba));
    vx::fixWidthToDigits(edtID_Solicitacao_Verba, 10, 16);
    cboStatus = l1.field(QStringLiteral("Status"), QStringLiteral("cboStatus"), new vx::DBLookupComboBox);
    cboStatus->setListSource(&cdsFI_Status_Solicitacao_Verba);
    cboStatus->setLookupField(QStringLiteral("ID_Status_Solicitacao_Verba"));
    cboStatus->setLookupDisplay(QStringLiteral("Descr_Status_Solicitacao_Verba"));
    l1.stretch();
    edtDescr_Solicitacao = form.field<QLineEdit>(QStringLiteral("Descrição Solicitação de Verba"), QStringLiteral("edtDescr_Solicitacao"));
    edtDescricao_Solicitacao_Item = form.field<QLineEdit>(QStringLiteral("Descrição Item"), QStringLiteral("edtDescricao_Solicitacao_Item"));
    auto datas = form.group(QStringLiteral("gbData_Previsao"), QStringLiteral("Data Previsão")).row();
    dteInicial = datas.field(QStringLiteral("Inicial"), QStringLiteral("dteInicial"), new vx::DBDateEdit);
    dteFinal = datas.field(QStringLiteral("Final"), QStringLiteral("dteFinal"), new vx::DBDateEdit);
    datas.stretch();
    auto acoes = form.row();
    acoes.stretch();
    btnFiltrar = acoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setDefault(true);
}

// Returns the refusal text, or an empty string when the search may go on. The order of the tests
// matters, since the last one relies on the one before it.
QString TfrmProcura_FI_Solicitacao_Verba::Validar_Dados_Pesquisa() const
{
    if (edtID_Solicitacao_Verba->text().trimmed().isEmpty() && edtDescr_Solicitacao->text().trimmed().isEmpty() && cboStatus->displayValue().trimmed().isEmpty()
        && edtDescricao_Solicitacao_Item->text().trimmed().isEmpty() && dteInicial->isEmpty() && dteFinal->isEmpty())
        return QStringLiteral("Por favor informar Dados para a Pesquisa !!!");
    // The two tests differ only when exactly one date is filled. Past this point both are present
    // or both are missing.
    if (dteInicial->isEmpty() != dteFinal->isEmpty())
        return QStringLiteral("Favor informar a Data Inicial e Data Final !!!");
    // Testing the first date is therefore enough. Equal dates pass and mean a single day.
    if (!dteInicial->isEmpty() && dteInicial->date() > dteFinal->date())
        return QStringLiteral("Data Inicial não pode ser maior que a Data Final !!!");
    return {};
}

void TfrmProcura_FI_Solicitacao_Verba::btnFiltrarClick()
{
    // Cleared before validation, so a refusal leaves the sentence empty.
    Sentenca_SQL_Filtro.clear();
    if (const QString recusa = Validar_Dados_Pesquisa(); !recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    QString s = QStringLiteral("Select *  From FI_Solicitacao_Verba  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (const QString numero = edtID_Solicitacao_Verba->text().trimmed(); !numero.isEmpty())
        s += QStringLiteral("    and ID_Solicitacao_Verba = ") + vx::sqlNumber(numero.toLongLong());
    // Without the permission, only requests that the current entity included or signs are listed,
    // even when searching by number. The parentheses are essential: "and" binds tighter than "or",
    // so without them the second half would escape the company condition. Both %1 marks take the
    // same value.
    if (!Usuario_com_Permissao_de_Pesquisa)
        s += QStringLiteral("    and (ID_Resp_Inclusao = %1 or ID_Resp_Assinatura = %1)").arg(vx::sqlNumber(frmMain->Entidade_Atual));
    // Validation guarantees the final date here. "Between" includes both ends, so 1 to 31 March
    // 2024 runs from 2024-03-01 00:00:00 to 2024-03-31 23:59:59.
    if (!dteInicial->isEmpty())
        s += QStringLiteral("    and Data_Previsao between %1 and %2")
                 .arg(vx::sqlText(dteInicial->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00")),
                      vx::sqlText(dteFinal->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59")));
    if (const QString descricao = edtDescr_Solicitacao->text().trimmed(); !descricao.isEmpty())
        s += QStringLiteral("    and Descr_Geral_SV like ") + vx::padraoLike(descricao);
    if (const vx::Value status = cboStatus->keyValue(); !status.isNull())
        s += QStringLiteral("    and ID_Status_Solicitacao_Verba = ") + vx::sqlNumber(status.toInt());
    // The sub-select keeps a request to one row however many of its items match. The company is
    // repeated inside because the item table carries its own ID_Empresa.
    if (const QString item = edtDescricao_Solicitacao_Item->text().trimmed(); !item.isEmpty())
        s += QStringLiteral("    and ID_Solicitacao_Verba in (Select I.ID_Solicitacao_Verba From FI_Solicitacao_Verba_Item I"
                            "  Where I.ID_Empresa = %1    and I.Descr_SV_Item like %2)")
                 .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::padraoLike(item));
    // Assigned before accept(), which calls done() and so publishes it.
    Sentenca_SQL_Filtro = s;
    accept();
}

void TfrmProcura_FI_Solicitacao_Verba::done(int result)
{
    // Must precede the base call, which closes the dialog and emits its signals. After a cancel in
    // a new dialog the property is empty.
    setProperty("Sentenca_SQL_Filtro", Sentenca_SQL_Filtro);
    QDialog::done(result);
}

void registerWindows_UfrmProcura_FI_Solicitacao_Verba()
{
    vx::registerWindow<TfrmProcura_FI_Solicitacao_Verba>(QStringLiteral("TfrmProcura_FI_Solicitacao_Verba"));
}
