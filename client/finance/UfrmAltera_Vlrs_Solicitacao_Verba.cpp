/*
 * Shows the items of one request in a read-only grid and reports whether the user approved them.
 * The constructor binds the dataset and lays out the window, but the query waits for the first
 * show, when the request number is taken from a property of the window. Both buttons end in done,
 * which publishes the answer as a property, so a caller that holds the window only as a QWidget
 * can read it.
 */
#include "client/finance/UfrmAltera_Vlrs_Solicitacao_Verba.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>
#include <QShowEvent>

TfrmAltera_Vlrs_Solicitacao_Verba::TfrmAltera_Vlrs_Solicitacao_Verba(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAltera_Vlrs_Solicitacao_Verba"));
    setWindowTitle(QStringLiteral("Visualização de Valores dos Itens da Solicitação de Verba"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(700, 400);
    using FT = vx::FieldType;
    cdsFI_Solicitacao_Verba_Item.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Solicitacao_Verba_Item"));
    vx::declareFields(cdsFI_Solicitacao_Verba_Item, {{"ID_Solicitacao_Verba_Item", "Item", FT::Integer},
                                                     {"Descr_SV_Item", "Descrição", FT::String, 100},
                                                     {"Valor_Solicitado", "Valor Solicitado", FT::BCD}});
    // Must follow declareFields, which creates the field looked up here.
    cdsFI_Solicitacao_Verba_Item.fieldByName(QStringLiteral("Valor_Solicitado"))->setDisplayFormat(QStringLiteral("#,###,##0.00"));
    dsFI_Solicitacao_Verba_Item.setDataSet(&cdsFI_Solicitacao_Verba_Item);
    dsFI_Solicitacao_Verba_Item.setAutoEdit(false);
    vx::FormBuilder form(this);
    dbgItens = form.add(QStringLiteral("dbgItens"), new vx::DBGrid(&dsFI_Solicitacao_Verba_Item), QString());
    dbgItens->setReadOnly(true);
    auto acoes = form.row();
    acoes.stretch();
    btnAprova = acoes.button(QStringLiteral("btnAprova"), QStringLiteral("&Aprova"), [this] { btnAprovaClick(); });
    btnCancelar = acoes.button(QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"), [this] { reject(); });
}

void TfrmAltera_Vlrs_Solicitacao_Verba::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising, and don't
    // count as an activation.
    if (!event->spontaneous())
        vx::guarded([this] { FormActivate(); });
}

// The items are read once, on the first activation.
void TfrmAltera_Vlrs_Solicitacao_Verba::FormActivate()
{
    if (carregado_)
        return;
    // Set before the read, so a later show doesn't query again even when this read failed.
    carregado_ = true;
    vx::takeProperty(this, "ID_Solicitacao", ID_Solicitacao);
    // Both numbers go in through one arg call. Company 3 and request 15 give "ID_Empresa = 3 and
    // ID_Solicitacao_Verba = 15".
    Reabrir_Tabela(cdsFI_Solicitacao_Verba_Item,
                   QStringLiteral("Select ID_Solicitacao_Verba_Item, Descr_SV_Item, Valor_Solicitado  From FI_Solicitacao_Verba_Item"
                                  "  Where ID_Empresa = %1    and ID_Solicitacao_Verba = %2  Order By ID_Solicitacao_Verba_Item")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Solicitacao)));
    cdsFI_Solicitacao_Verba_Item.first();
}

void TfrmAltera_Vlrs_Solicitacao_Verba::btnAprovaClick()
{
    if (!vx::confirm(QStringLiteral("Confirma os Valores da Solicitação de Verba?")))
        return;
    // Has to precede accept, which runs done and so copies the flag at once.
    Flag_de_Execucao = true;
    accept();
}

void TfrmAltera_Vlrs_Solicitacao_Verba::done(int result)
{
    // Written before the base call, which hides the dialog and ends its exec, so the property is
    // already there when the caller resumes. On a cancel it carries the flag unchanged.
    setProperty("Flag_de_Execucao", Flag_de_Execucao);
    QDialog::done(result);
}

void registerWindows_UfrmAltera_Vlrs_Solicitacao_Verba()
{
    vx::registerWindow<TfrmAltera_Vlrs_Solicitacao_Verba>(QStringLiteral("TfrmAltera_Vlrs_Solicitacao_Verba"));
}
