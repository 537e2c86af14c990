/*
 * Keeps the chart of accounts of the current company in a register form bound to
 * cdsCT_Plano_Conta. Two lists and a description box are not bound to the row: the after-scroll
 * handler fills them, and the lists' own handlers write a choice back as a letter. Including and
 * altering test the permission, raise a flag and let the base class begin the edit. Confirming
 * saves through the base class and then uses the flag to pick the command sent to the server; a
 * finished confirm or a cancel lowers both flags.
 */
#include "client/accounting/UfrmCT_Plano_Conta.h"

#include "client/accounting/Conta_Contabil.h"
#include "client/accounting/UfrmCT_Procura_Plano_Conta.h"
#include "client/accounting/UrptCT_Plano_Conta.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QDomDocument>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

// Builds the form and opens the data in a fixed order: groups, fields, handlers, then the
// accounts. The closing after-scroll call leaves the unbound controls matching the first row, or
// blank when the company has no account.
TfrmCT_Plano_Conta::TfrmCT_Plano_Conta(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCT_Plano_Conta"));
    setWindowTitle(QStringLiteral("Cadastro de Plano de Contas"));
    Atalhos_Somente_Habilitados = true;
    // Opened before the form is built, as the group lookup below takes its list from this dataset.
    Abrir_Tabela(cdsCT_Plano_Conta_Grupo, QStringLiteral("SCT"), QStringLiteral("dspCT_Plano_Conta_Grupo"),
                 QStringLiteral("Select * From CT_Plano_Conta_Grupo "));

    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnSaldo_Conta_Contabil = bar.button(QStringLiteral("btnSaldo_Conta_Contabil"), QStringLiteral("saldo"),
                                         QStringLiteral("Saldo da Conta Contábil"), [this] { btnSaldo_Conta_ContabilClick(); });

    auto form = Formulario(cdsCT_Plano_Conta);
    // Required but hidden, so the user cannot fill it; onNewRecord below supplies the company.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"ID_Conta_Contabil", "Conta Contábil", vx::FieldType::String, 20, vx::Required});
    form.edit({"Descricao_Conta_Contabil", "Descrição da Conta Contábil", vx::FieldType::String, 60});
    // The nature and the posting/totalling flag are lists of their own: a stored value
    // they do not know shows as nothing.
    form.field({"Tipo_de_Conta_Contabil", "Tipo de Conta Contábil", vx::FieldType::FixedString, 1});
    cbTipo_de_Conta_Contabil = form.layout().field<QComboBox>(QStringLiteral("Tipo de Conta Contábil"),
                                                              QStringLiteral("cbTipo_de_Conta_Contabil"));
    // The order of the items is part of the storage rule: index 0 is "C" and index 1 is "D" both
    // when showing and when writing. Reordering them here alone would store the opposite nature.
    cbTipo_de_Conta_Contabil->addItems({QStringLiteral("Conta de Crédito"), QStringLiteral("Conta de Débito")});
    dblkpID_Plano_Conta_Grupo = form.lookup({"ID_Plano_Conta_Grupo", "Grupo de Conta", vx::FieldType::Integer}, cdsCT_Plano_Conta_Grupo,
                                            QStringLiteral("ID_Plano_Conta_Grupo"), QStringLiteral("Descr_Plano_Conta_Grupo"));
    form.field({"Lancamento_ou_Totalizadora", "Lanc./Tot.", vx::FieldType::String, 20, vx::Required});
    cbLancamento_ou_Totalizadora =
        form.layout().field<QComboBox>(QStringLiteral("Lanc./Tot."), QStringLiteral("cbLancamento_ou_Totalizadora"));
    // Here too the position counts: 0 stands for "L" and 1 for "T" in both handlers.
    cbLancamento_ou_Totalizadora->addItems({QStringLiteral("Lançamento"), QStringLiteral("Totalizadora")});
    auto totalizadora = form.row();
    vx::DBEdit *codigoTotalizadora = totalizadora.edit({"ID_Conta_Totalizadora", "Conta Totalizadora", vx::FieldType::String, 20});
    codigoTotalizadora->setReadOnly(true); // set only through the search
    // Room for the field's 20 characters plus two; the description below gets 62 for the 60 of its
    // column.
    codigoTotalizadora->setMinimumWidth(codigoTotalizadora->fontMetrics().averageCharWidth() * 22);
    edtDescricao_Conta_Totalizadora = totalizadora.layout().add(QStringLiteral("edtDescricao_Conta_Totalizadora"), new QLineEdit,
                                                                QStringLiteral("Descrição da Conta Totalizadora"));
    edtDescricao_Conta_Totalizadora->setReadOnly(true);
    edtDescricao_Conta_Totalizadora->setMinimumWidth(edtDescricao_Conta_Totalizadora->fontMetrics().averageCharWidth() * 62);
    btnConta_Totalizadora = totalizadora.layout().button(QStringLiteral("btnConta_Totalizadora"), QStringLiteral("..."),
                                                         [this] { btnConta_TotalizadoraClick(); });
    btnConta_Totalizadora->setAccessibleName(QStringLiteral("Procurar Conta Totalizadora"));
    // In a dialog, an auto-default button can be pressed by Enter typed in another field, which
    // would open the search unasked.
    btnConta_Totalizadora->setAutoDefault(false);
    btnConta_Totalizadora->setFixedWidth(btnConta_Totalizadora->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    totalizadora.stretch();
    form.edit({"ECD_COD_CTA_REF", "Conta Contábil Referenciada", vx::FieldType::String, 20});
    form.stretch();

    // The activated signal comes from a user's choice and not from setCurrentIndex, so the
    // after-scroll handler can set the lists without writing into the row.
    QObject::connect(cbTipo_de_Conta_Contabil, &QComboBox::activated, this,
                     [this](int i) { vx::guarded([&] { cbTipo_de_Conta_ContabilChange(i); }); });
    QObject::connect(cbLancamento_ou_Totalizadora, &QComboBox::activated, this,
                     [this](int i) { vx::guarded([&] { cbLancamento_ou_TotalizadoraChange(i); }); });
    cdsCT_Plano_Conta.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
    };
    cdsCT_Plano_Conta.afterScroll = [this](vx::ClientDataSet &) { cdsCT_Plano_ContaAfterScroll(); };
    btnImprimir->setVisible(true);
    Habilitar_Controles(false);
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCT_Plano_Conta"),
                   QStringLiteral("Select * From CT_Plano_Conta  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
    cdsCT_Plano_ContaAfterScroll();
}

// Shows the lists and the totalling account's description of the current row.
void TfrmCT_Plano_Conta::cdsCT_Plano_ContaAfterScroll()
{
    // With no row to read, each value becomes an empty text, which sets both lists to -1 and
    // clears the description.
    const bool vazia = !cdsCT_Plano_Conta.active() || cdsCT_Plano_Conta.isEmpty();
    const auto valor = [&](const char *campo) {
        return vazia ? QString() : cdsCT_Plano_Conta.fieldByName(QString::fromLatin1(campo))->asString().trimmed();
    };
    const QString tipo = valor("Tipo_de_Conta_Contabil");
    cbTipo_de_Conta_Contabil->setCurrentIndex(tipo == QLatin1String("C") ? 0 : tipo == QLatin1String("D") ? 1 : -1);
    // The flag is folded to upper case before the match, so a stored "t" shows as "Totalizadora";
    // the nature above is compared as stored.
    const QString lancamento = valor("Lancamento_ou_Totalizadora").toUpper();
    cbLancamento_ou_Totalizadora->setCurrentIndex(lancamento == QLatin1String("T") ? 1 : lancamento == QLatin1String("L") ? 0 : -1);
    const QString totalizadora = valor("ID_Conta_Totalizadora");
    // The description belongs to another account's row, so it is looked up by company and code on
    // each scroll. The query is skipped when the row names no totalling account.
    edtDescricao_Conta_Totalizadora->setText(
        totalizadora.isEmpty() ? QString()
                               : Select_Generico_Valor_SCT(QStringLiteral("Select Descricao_Conta_Contabil  From CT_Plano_Conta  Where ID_Empresa = ")
                                                           + vx::sqlNumber(frmMain->Empresa_Atual)
                                                           + QStringLiteral("   and ID_Conta_Contabil = ") + vx::sqlText(totalizadora)));
}

// Writes the chosen nature into the row being edited: item 1 stores "D". A choice outside an edit,
// or the empty index -1, changes nothing.
void TfrmCT_Plano_Conta::cbTipo_de_Conta_ContabilChange(int Item)
{
    if (!cdsCT_Plano_Conta.isEditing() || Item < 0)
        return;
    cdsCT_Plano_Conta.fieldByName(QStringLiteral("Tipo_de_Conta_Contabil"))->setAsString(Item == 0 ? QStringLiteral("C") : QStringLiteral("D"));
}

// Stores "L" for item 0 and "T" for item 1. The account search filters on this "L" when its caller
// bars totalling accounts, so the letters must stay in step with that select.
void TfrmCT_Plano_Conta::cbLancamento_ou_TotalizadoraChange(int Item)
{
    if (!cdsCT_Plano_Conta.isEditing() || Item < 0)
        return;
    cdsCT_Plano_Conta.fieldByName(QStringLiteral("Lancamento_ou_Totalizadora"))
        ->setAsString(Item == 0 ? QStringLiteral("L") : QStringLiteral("T"));
}

// Changes to the chart need behaviour 125; without it the refusal names the change.
bool TfrmCT_Plano_Conta::Permissao_Plano_Conta(const QString &Operacao)
{
    // Callers ask before they raise a flag or touch the dataset, so a refusal leaves no edit
    // behind. Operacao is the noun placed in the message, such as "inclusão".
    if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Plano_de_Contas, false))
        return true;
    vx::information(QStringLiteral("Usuário atual não possui permissão para %1 do plano de contas!!!").arg(Operacao));
    return false;
}

// The flag is raised for btnconfirmarClick, which runs later and has no other record of how the
// edit began. The controls follow Editando() instead of a plain true, so they stay off if the base
// class began no edit. The refresh at the end clears what the unbound controls still showed of the
// previous account.
void TfrmCT_Plano_Conta::btnIncluirClick()
{
    if (!Permissao_Plano_Conta(QStringLiteral("inclusão")))
        return;
    Inclusao = true;
    TfrmPadraoCadastro::btnIncluirClick();
    Habilitar_Controles(Editando());
    cdsCT_Plano_ContaAfterScroll();
}

// Works as the inclusion does, but needs no refresh, since the row being altered is the one
// already shown.
void TfrmCT_Plano_Conta::btnAlterarClick()
{
    if (!Permissao_Plano_Conta(QStringLiteral("alteração")))
        return;
    Alteracao = true;
    TfrmPadraoCadastro::btnAlterarClick();
    Habilitar_Controles(Editando());
}

// Past the permission test the deletion is left wholly to the base class; no command is sent from
// here, unlike after an inclusion or a change.
void TfrmCT_Plano_Conta::btnExcluirClick()
{
    if (!Permissao_Plano_Conta(QStringLiteral("exclusão")))
        return;
    TfrmPadraoCadastro::btnExcluirClick();
}

// The code is passed on as its integer value, so a new or changed code must be digits only,
// without a leading zero; an account kept from before with another code can still be altered.
void TfrmCT_Plano_Conta::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Has to come before the code is read, so that the test below sees the value about to be
    // saved; a false result stops the save.
    if (!Gravar_Controle_Atual())
        return;
    vx::Field *codigo = cdsCT_Plano_Conta.fieldByName(QStringLiteral("ID_Conta_Contabil"));
    // An insert counts as a new code, and so does a text that differs from the old value. For
    // example, an account stored as "1.1" may have its description altered, while changing that
    // code to "1.2" brings the test on. A null code skips the test, and the field itself is
    // declared required.
    const bool codigoNovo = cdsCT_Plano_Conta.state() == vx::DataSetState::Insert || codigo->asString() != codigo->oldValue().toString();
    if (codigoNovo && !codigo->isNull() && !Conta_Contabil_Valida(codigo->asString())) {
        vx::information(Conta_Contabil_Invalida_Texto());
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // Leaving here keeps the flags and the enabled controls, so that a later confirm of the same
    // edit still sends the right command.
    if (!Atualizacao_OK)
        return;
    Habilitar_Controles(false);
    if (Alteracao)
        Enviar_Comando_Conta(QStringLiteral("atualizar_plano_de_contas_nas_empresas_do_grupo"));
    // The account is already saved when the command goes out. If sending throws, the wait message
    // must be taken down and the flags lowered before the error travels on; otherwise the message
    // would stay up and the next confirm would repeat the inclusion.
    if (Inclusao) {
        Mostrar_Mensagem_Aguarde();
        try {
            Enviar_Comando_Conta(QStringLiteral("incluir_conta_contabil_em_todas_empresas"));
        } catch (...) {
            Esconder_Mensagem_Aguarde();
            Inclusao = Alteracao = false;
            throw;
        }
        Esconder_Mensagem_Aguarde();
    }
    Inclusao = Alteracao = false;
}

// The lists are not bound to the dataset and would keep the discarded choice, so they are filled
// again once the base class has cancelled the edit.
void TfrmCT_Plano_Conta::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Controles(false);
    Inclusao = Alteracao = false;
    cdsCT_Plano_ContaAfterScroll();
}

// The saved account, named by its company and its code's integer value; the reply is not
// read. An account kept from before whose code is not a whole number cannot be named so.
void TfrmCT_Plano_Conta::Enviar_Comando_Conta(const QString &Comando)
{
    // Reads the current row, so the saved account must still be the current one when this is
    // called. A code that fails the test ends the method silently: the account stays saved and
    // just the command is left out.
    const QString codigo = Conta_Contabil_Inteira(cdsCT_Plano_Conta.fieldByName(QStringLiteral("ID_Conta_Contabil"))->asString());
    if (!Conta_Contabil_Valida(codigo))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, Comando);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_conta_contabil"), codigo);
    Enviar_Comando_SCT(Texto_Comando_XML(comando));
}

void TfrmCT_Plano_Conta::btnConta_TotalizadoraClick()
{
    if (!cdsCT_Plano_Conta.isEditing())
        return;
    TfrmCT_Procura_Plano_Conta procura(this);
    // One account at most, because the field holds a single code; totalling accounts are allowed
    // because they are what is being sought here.
    procura.Permitir_Multipla_Selecao_de_Contas_Contabeis = false;
    procura.Permitir_Selecao_de_Contas_Contabeis_Totalizadoras = true;
    vx::showModal(procura);
    // An empty code means the search was closed without a choice, and the totalling account
    // already in the row is kept.
    if (procura.ID_Conta_Contabil.trimmed().isEmpty())
        return;
    cdsCT_Plano_Conta.fieldByName(QStringLiteral("ID_Conta_Totalizadora"))->setAsString(procura.ID_Conta_Contabil);
    // Set by hand because writing the field does not move the row, and the description is
    // otherwise filled on scroll.
    edtDescricao_Conta_Totalizadora->setText(procura.Descricao_Conta_Contabil);
}

// The balances of the current account over the periods.
void TfrmCT_Plano_Conta::btnSaldo_Conta_ContabilClick()
{
    if (!cdsCT_Plano_Conta.active() || cdsCT_Plano_Conta.isEmpty())
        return;
    const qint64 empresa = cdsCT_Plano_Conta.fieldByName(QStringLiteral("ID_Empresa"))->asInteger();
    const QString conta = Conta_Contabil_Inteira(cdsCT_Plano_Conta.fieldByName(QStringLiteral("ID_Conta_Contabil"))->asString());
    // The balance window takes these two properties by the same names before it builds its select,
    // so a name changed here must change there too.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCT_Plano_Conta_Saldo"), this, [&](QWidget &w) {
        w.setProperty("ID_Empresa", empresa);
        w.setProperty("ID_Conta_Contabil", conta.toLongLong());
    });
}

void TfrmCT_Plano_Conta::btnImprimirClick()
{
    TrptCT_Plano_Conta relatorio(this);
    // The report gets a cursor cloned from this window's dataset instead of a select of its own,
    // which ties the print to the rows shown.
    relatorio.cdsCT_Plano_Conta.cloneCursor(cdsCT_Plano_Conta);
    relatorio.Visualizar();
}

// Switches the controls that this window enables by itself: on with an edit, off after a save or a
// cancel. The casts give the braced list a single element type, which the loop needs.
void TfrmCT_Plano_Conta::Habilitar_Controles(bool Habilitar)
{
    for (QWidget *controle : {static_cast<QWidget *>(cbTipo_de_Conta_Contabil), static_cast<QWidget *>(dblkpID_Plano_Conta_Grupo),
                              static_cast<QWidget *>(cbLancamento_ou_Totalizadora), static_cast<QWidget *>(btnConta_Totalizadora)})
        controle->setEnabled(Habilitar);
}

// Makes the window available by name, the way btnSaldo_Conta_ContabilClick opens the balance
// window.
void registerWindows_UfrmCT_Plano_Conta()
{
    vx::registerWindow<TfrmCT_Plano_Conta>(QStringLiteral("TfrmCT_Plano_Conta"));
}
