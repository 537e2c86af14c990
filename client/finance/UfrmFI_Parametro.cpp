/*
 * Maintains the financial parameters of the current company on top of the general registration
 * form. The constructor declares the fields and loads the company's row, and the button handlers
 * let the base class act first and then open or close two behaviour-dependent fields. Confirming
 * is different: a notice about the minimum days is mailed before the base class saves, and a
 * refused mail stops the save. Atualizacao_OK carries the outcome of the save back to this class.
 */
#include "client/finance/UfrmFI_Parametro.h"

#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPlainTextEdit>
#include <QTextEdit>

TfrmFI_Parametro::TfrmFI_Parametro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFI_Parametro"));
    setWindowTitle(QStringLiteral("Cadastro de Parâmetros do Sistema Financeiro"));
    Atalhos_Somente_Habilitados = true;
    using FT = vx::FieldType;
    auto form = Formulario(cdsFI_Parametro);
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    // The credit analysis' final approver: kept by its own window.
    form.field({"ID_Resp_Aprov_Final_AC", "Resp. Aprov. Final AC", FT::Integer, 0, vx::Hidden});
    dblkpVerificacao_Impressao_Digital = form.yesNo({"Verificacao_Impressao_Digital", "Ativar Verificação de Impressão Digital", FT::String, 1},
                                                    QStringLiteral("dblkpVerificacao_Impressao_Digital"));
    RxDBCEdtDias_Minimos_para_Bordero =
        form.edit({"Dias_Minimos_para_Bordero", "Dias Mínimos para Border", FT::Integer}, QStringLiteral("RxDBCEdtDias_Minimos_para_Bordero"));
    // Kept by the remittance side; never changed here (nor by any apply).
    dblkpVlr_Max_Titulo_CP_PgtoEletronico = form.edit({"Vlr_Max_Titulo_CP_PgtoEletronico", "Valor Maximo para Pagamento de Titulos por Meio Eletronico",
                                                       FT::BCD, 18, vx::ReadOnly},
                                                      QStringLiteral("dblkpVlr_Max_Titulo_CP_PgtoEletronico"));
    dbmTexto_Fixo_Nota_de_Debito =
        form.memo({"Texto_Fixo_Nota_de_Debito", "Texto Fixo Nota de Débito", FT::String, 400}, QStringLiteral("dbmTexto_Fixo_Nota_de_Debito"));
    form.stretch();
    // The value has 18 digits with 2 decimals, and the display format shows both decimals even for
    // round amounts.
    cdsFI_Parametro.fieldByName(QStringLiteral("Vlr_Max_Titulo_CP_PgtoEletronico"))->setPrecision(18, 2);
    cdsFI_Parametro.fieldByName(QStringLiteral("Vlr_Max_Titulo_CP_PgtoEletronico"))->setDisplayFormat(QStringLiteral("#,###,##0.00"));
    cdsFI_Parametro.fieldByName(QStringLiteral("Dias_Minimos_para_Bordero"))->setDisplayFormat(QStringLiteral("0"));
    // Both fields start closed and are opened only by Habilitar_Campos_do_Comportamento, once a
    // row is being inserted or changed.
    dblkpVerificacao_Impressao_Digital->setEnabled(false);
    RxDBCEdtDias_Minimos_para_Bordero->setEnabled(false);
    // The fields and this handler are set up before the dataset is opened below, so any insert
    // already finds its defaults in place.
    cdsFI_Parametro.afterInsert = [this](vx::ClientDataSet &) { cdsFI_ParametroAfterInsert(); };
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Parametro"),
                   QStringLiteral("Select *  From FI_Parametro  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
}

// The company is filled in here because its field is hidden and the user could not enter it. The
// fingerprint check starts as "N", while the minimum days stay null until typed.
void TfrmFI_Parametro::cdsFI_ParametroAfterInsert()
{
    cdsFI_Parametro.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    cdsFI_Parametro.fieldByName(QStringLiteral("Verificacao_Impressao_Digital"))->setAsString(QStringLiteral("N"));
}

// Exactly one of the two fields is opened: the minimum days for a user with that behaviour, the
// fingerprint check for everyone else. A user who may change one can therefore never change the
// other.
void TfrmFI_Parametro::Habilitar_Campos_do_Comportamento()
{
    const bool dias = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Dias_Minimos_para_Bordero, false);
    RxDBCEdtDias_Minimos_para_Bordero->setEnabled(dias);
    dblkpVerificacao_Impressao_Digital->setEnabled(!dias);
}

void TfrmFI_Parametro::btnIncluirClick()
{
    // The base class decides whether the insert really starts, so the fields are opened only if
    // the form is in editing afterwards.
    TfrmPadraoCadastro::btnIncluirClick();
    if (Editando())
        Habilitar_Campos_do_Comportamento();
}

void TfrmFI_Parametro::btnAlterarClick()
{
    // As with an insert, a change that the base class does not start leaves both fields closed.
    TfrmPadraoCadastro::btnAlterarClick();
    if (Editando())
        Habilitar_Campos_do_Comportamento();
}

void TfrmFI_Parametro::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    dblkpVerificacao_Impressao_Digital->setEnabled(false);
    RxDBCEdtDias_Minimos_para_Bordero->setEnabled(false);
}

// The flag is cleared first so that a true left by an earlier save cannot be mistaken for this
// one. The order then matters: the current control is written, the mail is sent, and only then
// does the base class save. A false result from either of the first two ends the attempt with the
// row still in editing.
void TfrmFI_Parametro::btnconfirmarClick()
{
    Atualizacao_OK = false;
    if (!Gravar_Controle_Atual())
        return;
    // The notice is a condition of the save: a failed one keeps the row in editing.
    if (!Enviar_EMail_Alteracao_Dias_Minimos())
        return;
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the fields stay as they were, so the user can correct the row and
    // confirm again.
    if (Atualizacao_OK) {
        dblkpVerificacao_Impressao_Digital->setEnabled(false);
        RxDBCEdtDias_Minimos_para_Bordero->setEnabled(false);
    }
}

void TfrmFI_Parametro::FormKeyPress(QKeyEvent &Key)
{
    // Enter never saves (the memo still takes its new line).
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    // The keypad modifier was masked out because the Enter of the numeric keypad carries it; both
    // Enter keys are thus treated alike. Enter with Ctrl, Shift or Alt does not match and goes on
    // to the base class.
    if ((Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        QWidget *foco = focusWidget();
        // Accepting the key consumes it outside the text editors. In both cases the base class is
        // not called, so it never sees a plain Enter.
        if (!qobject_cast<QTextEdit *>(foco) && !qobject_cast<QPlainTextEdit *>(foco))
            Key.accept();
        return;
    }
    TfrmPadraoCadastro::FormKeyPress(Key);
}

// Builds the body from its arguments alone. The three values are escaped, so an ampersand or angle
// bracket in a company name appears as text instead of breaking the table. They are also inserted
// in one pass, so a "%2" inside the first value is not replaced by the second.
QString TfrmFI_Parametro::Corpo_EMail_Dias_Minimos(const QString &Empresa, const QString &Dias, const QString &Responsavel)
{
    return QStringLiteral("<table border=\"0\"><tr><td><b>Alteração de Dias Minímos para Bordero</b></td></tr><tr><td>"
                          "<table border=\"1\"><tr><th align=\"left\" width=\"80\">Empresa</th>"
                          "<th align=\"left\" width=\"200\">Dias Minimos para Bordero</th>"
                          "<th align=\"left\" width=\"200\">Responsável Alteração</th></tr>"
                          "<tr><td align=\"left\">%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td></tr></table>"
                          "</td></tr></table>")
        .arg(Empresa.toHtmlEscaped(), Dias.toHtmlEscaped(), Responsavel.toHtmlEscaped());
}

// Returns true only if the mail was accepted; otherwise it shows the refusal text and returns
// false, which makes btnconfirmarClick give up the save.
bool TfrmFI_Parametro::Enviar_EMail_Alteracao_Dias_Minimos()
{
    // The recipient is the entity named in ID_RespSist_Desenv of the current company's parameters,
    // and the address is its external one.
    const QString endereco = Select_Generico_Valor_SFI(
                                 QStringLiteral("Select E.Endereco_EMail_Externo  From PG_Parametro P, CA_Entidade E  Where P.ID_Empresa = %1"
                                                "    and E.ID_Entidade = P.ID_RespSist_Desenv")
                                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)))
                                 .trimmed();
    const vx::Field *dias = cdsFI_Parametro.fieldByName(QStringLiteral("Dias_Minimos_para_Bordero"));
    // Null days give a blank cell, so the reader can tell "not set" from a real 0. The value comes
    // from the dataset, which still holds the unsaved row at this point.
    const QString corpo = Corpo_EMail_Dias_Minimos(Retornar_Nome_Fantasia_Empresa_Atual(), dias->isNull() ? QString() : QString::number(dias->asInteger()),
                                                   Retornar_Descricao_Entidade(frmMain->Entidade_Atual));
    const Resposta_Comando resposta = Enviar_EMail_Externo(endereco, QStringLiteral("Dias Minímos para Bordero Alterado"), corpo, true);
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return false;
    }
    return true;
}

QString TfrmFI_Parametro::Retornar_Nome_Fantasia_Empresa_Atual()
{
    // The name is read on each call, so it follows the company that is current at that moment.
    return Select_Generico_Valor_SFI(QStringLiteral("Select Nome_Fantasia_Empresa  From PG_Empresa  Where ID_Empresa = ")
                                     + vx::sqlNumber(frmMain->Empresa_Atual))
        .trimmed();
}

void registerWindows_UfrmFI_Parametro()
{
    vx::registerWindow<TfrmFI_Parametro>(QStringLiteral("TfrmFI_Parametro"));
}
