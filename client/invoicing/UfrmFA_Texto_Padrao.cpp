/*
 * Maintains the current company's invoice text templates and turns one of them into finished text.
 * The data passes from the twelve line fields into the fill-in dialog, and the dialog's result
 * comes back as Texto_Padrao_NF. ID_Texto_Padrao goes with that list: it selects the template for
 * an unseen run and afterwards tells the caller whether any text resulted. Both the toolbar button
 * and Abre_Digitacao end in btnRetornar_TextoClick, and FormClose clears the number when the
 * window is left without text.
 */
#include "client/invoicing/UfrmFA_Texto_Padrao.h"

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/invoicing/UfrmFA_Preenchimento_Texto_Padrao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

TfrmFA_Texto_Padrao::TfrmFA_Texto_Padrao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Texto_Padrao"));
    setWindowTitle(QStringLiteral("Cadastro de Texto Padrão para Nota Fiscal"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsFA_Texto_Padrao);
    form.edit({"ID_Texto_Padrao", "Código", FT::AutoInc, 0, vx::ReadOnly});
    // Hidden but required: the user cannot type it, so onNewRecord below has to fill it in or a
    // new row would lack its company.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"Descricao_Res_Texto_Padrao", "Descrição Resumida", FT::String, 50, vx::Required});
    for (int i = 1; i <= 12; ++i) {
        // The number is padded to two digits to match the column names: 1 gives
        // Texto_Padrao_Linha01 and 12 gives Texto_Padrao_Linha12. Executar_Preenchimento builds
        // the same names.
        const QString nome = QStringLiteral("Texto_Padrao_Linha%1").arg(i, 2, 10, QLatin1Char('0'));
        // Lines are as long as the invoice note allows; the edit shows a usual line whole.
        form.edit({nome, QStringLiteral("Linha %1").arg(i), FT::String, 200, i == 1 ? unsigned(vx::Required) : unsigned(vx::Optional)})
            ->setMinimumWidth(640);
    }
    form.stretch();

    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnRetornar_Texto = bar.button(QStringLiteral("btnRetornar_Texto"), QStringLiteral("retornar_texto"), QStringLiteral("Retornar Texto Padrão"),
                                   [this] { btnRetornar_TextoClick(); });
    // Returning a text makes sense only to the invoice window, so the button is hidden when the
    // register has another owner or none.
    btnRetornar_Texto->setVisible(dynamic_cast<TfrmFA_Nota_Fiscal *>(owner) != nullptr);

    // The test page: the fill-in dialog of the current template, tried from the register.
    tbsTeste = new QWidget;
    tbsTeste->setObjectName(QStringLiteral("tbsTeste"));
    vx::FormBuilder teste(tbsTeste);
    btnTela_Preenchimento = teste.button(QStringLiteral("btnTela_Preenchimento"), QStringLiteral("<<< Chamar a Tela de Preenchimento >>>"),
                                         [this] { Executar_Preenchimento(); });
    teste.stretch();
    // addTab returns the index of the new page, which is used at once to hide its tab; the page
    // and its button still exist.
    pcPadrao->setTabVisible(pcPadrao->addTab(tbsTeste, QStringLiteral("Teste de Preenchimento do Texto Padrão")), false);

    // Assigned before the data set is opened, so that the handler is in place for the first row
    // inserted.
    cdsFA_Texto_Padrao.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    cdsFA_Texto_Padrao.setIndexFieldNames(QStringLiteral("ID_Texto_Padrao"));
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Texto_Padrao"),
                   QStringLiteral("Select * From FA_Texto_Padrao Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
}

void TfrmFA_Texto_Padrao::btnIncluirClick()
{
    // The base may leave the window out of edit mode, hence the check before moving the focus. The
    // edit is looked up by object name, so renaming the field in the constructor means changing
    // this string too.
    TfrmPadraoCadastro::btnIncluirClick();
    if (Editando())
        findChild<QWidget *>(QStringLiteral("dbedtDescricao_Res_Texto_Padrao"))->setFocus();
}

void TfrmFA_Texto_Padrao::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (Editando())
        findChild<QWidget *>(QStringLiteral("dbedtDescricao_Res_Texto_Padrao"))->setFocus();
}

void TfrmFA_Texto_Padrao::Executar_Preenchimento()
{
    // Emptied first, so that a run that stops early or returns nothing cannot leave the text of an
    // earlier template behind.
    Texto_Padrao_NF.clear();
    if (!cdsFA_Texto_Padrao.active() || cdsFA_Texto_Padrao.isEmpty())
        return;
    TfrmFA_Preenchimento_Texto_Padrao preenchimento(this);
    // The array counts from 0 and the columns from 1: element 0 takes Texto_Padrao_Linha01,
    // element 11 takes Texto_Padrao_Linha12.
    for (int i = 0; i < 12; ++i)
        preenchimento.Array_Texto_Padrao[size_t(i)] =
            cdsFA_Texto_Padrao.fieldByName(QStringLiteral("Texto_Padrao_Linha%1").arg(i + 1, 2, 10, QLatin1Char('0')))->asString();
    vx::showModal(preenchimento);
    // The dialog is a local object, so its text is copied out before it goes. The test for empty
    // matters because splitting an empty string gives a list with one empty row, not an empty
    // list.
    const QString texto = preenchimento.mmRetorno->toPlainText();
    if (!texto.isEmpty())
        Texto_Padrao_NF = texto.split(QLatin1Char('\n'));
}

void TfrmFA_Texto_Padrao::btnRetornar_TextoClick()
{
    Executar_Preenchimento();
    // Rows holding only spaces count as no text: the joined rows are trimmed before the test, and
    // the number becomes 0.
    if (!Texto_Padrao_NF.join(QString()).trimmed().isEmpty())
        ID_Texto_Padrao = int(cdsFA_Texto_Padrao.fieldByName(QStringLiteral("ID_Texto_Padrao"))->asInteger());
    else
        ID_Texto_Padrao = 0;
    // Abre_Digitacao gets here with the window unseen, and then there is nothing to close.
    if (isVisible())
        close();
}

void TfrmFA_Texto_Padrao::Abre_Digitacao()
{
    // The caller sets ID_Texto_Padrao beforehand. It is read here as input and overwritten by
    // btnRetornar_TextoClick; if no row of the company matches, the fill-in stops early and the
    // number comes back as 0.
    Sentenca_SQL_Atual = QStringLiteral("Select *  From FA_Texto_Padrao  Where ID_Empresa = %1   and ID_Texto_Padrao = %2")
                             .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Texto_Padrao));
    Reabrir_Tabela(cdsFA_Texto_Padrao, Sentenca_SQL_Atual);
    btnRetornar_TextoClick();
}

void TfrmFA_Texto_Padrao::FormClose(bool &Fechar)
{
    TfrmPadraoCadastro::FormClose(Fechar);
    // Runs also for the close started by btnRetornar_TextoClick, where the text is already stored
    // and the number therefore survives. A refused close changes nothing.
    if (Fechar && Texto_Padrao_NF.join(QString()).trimmed().isEmpty())
        ID_Texto_Padrao = 0;
}

void registerWindows_UfrmFA_Texto_Padrao()
{
    vx::registerWindow<TfrmFA_Texto_Padrao>(QStringLiteral("TfrmFA_Texto_Padrao"));
}
