/*
 * Keeps the accounts of the current company and posts an opening balance to one of them. The
 * lookups are opened first, then the form is built, the handlers are set, and the accounts are
 * loaded last. From then on the group of the current account decides which controls are enabled
 * and which fields are required, and cdsFI_ContaAfterScroll applies that after each move, edit or
 * choice. The group list is shared state: an insertion narrows it, and saving or cancelling
 * restores it. The balance dialog at the end builds an XML command and shows the server's answer.
 */
#include "client/finance/UfrmFI_Conta.h"

#include "client/finance/UfrmFI_Conta_Grupo.h"
#include "client/finance/UfrmProcura_Conta_Arvore.h"
#include "client/finance/UrptFI_Movimento.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Procura_Conta_Contabil.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

using FT = vx::FieldType;

constexpr int Comportamento_Cadastro_Contas = 118;

// Both ends count: 2 and 6 give true, 1 and 7 give false. The 0 that Grupo_Atual returns for no
// account also gives false, so callers need no separate test.
bool grupo_de_banco(int grupo) { return grupo >= 2 && grupo <= 6; }

} // namespace

TfrmFI_Conta::TfrmFI_Conta(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFI_Conta"));
    setWindowTitle(QStringLiteral("Cadastro de Contas"));
    Atalhos_Somente_Habilitados = true;
    vx::declareFields(cdsFI_Conta_Grupo, {{"ID_Conta_Grupo", "Código", FT::Integer},
                                          {"Descr_Conta_Grupo", "Descrição", FT::String, 50},
                                          {"Permite_Criacao_de_Bordero", "Permite Borderô?", FT::String, 1}});
    // All groups are loaded at first, group 1 included, so that the accounts already in that group
    // can show its description.
    Abrir_Grupos(false);
    Abrir_Tabela(cdsFI_Floating, QStringLiteral("SFI"), QStringLiteral("dspFI_Floating"),
                 QStringLiteral("Select * From FI_Floating Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                     + QStringLiteral(" Order By Descr_Floating"));

    auto form = Formulario(cdsFI_Conta);
    // Hidden but required: the user never sees it, and onNewRecord fills it in.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required | vx::Hidden});
    auto l1 = form.row();
    // Read-only because onNewRecord gives the number; the user does not type it.
    l1.edit({"ID_Conta", "Código", FT::Integer, 0, vx::Required})->setReadOnly(true);
    l1.edit({"Descr_Conta", "Descrição da Conta", FT::String, 50, vx::Required}, QStringLiteral("DBEdit_Descr_Conta"));
    cboFI_Conta_Grupo = form.lookup({"ID_Conta_Grupo", "Grupo", FT::Integer, 0, vx::Required}, cdsFI_Conta_Grupo,
                                    QStringLiteral("ID_Conta_Grupo"), QStringLiteral("Descr_Conta_Grupo"), QStringLiteral("cboFI_Conta_Grupo"));
    auto l2 = form.row();
    // The bank number is read-only and is set through btnBanco. The text box beside it is not
    // bound to a field, so cdsFI_ContaAfterScroll has to fill it whenever the account or its bank
    // changes.
    l2.edit({"Numero_Registro_Banco", "Banco", FT::Integer}, QStringLiteral("DBEdit_Banco"))->setReadOnly(true);
    btnBanco = l2.layout().button(QStringLiteral("btnBanco"), QStringLiteral("..."), [this] { btnBancoClick(); });
    edtRazao = l2.layout().readOnlyText(QStringLiteral("edtRazao"), QStringLiteral("Razão Social"));
    auto l3 = form.row();
    DBEdit_Agencia = l3.edit({"Agencia", "Agência", FT::Integer}, QStringLiteral("DBEdit_Agencia"));
    l3.edit({"Agencia_Dig", "Dígito", FT::String, 2}, QStringLiteral("DBEdit_Agencia_Dig"));
    DBEdit_Conta_Corrente = l3.edit({"Conta_Corrente", "Conta Corrente", FT::String, 10}, QStringLiteral("DBEdit_Conta_Corrente"));
    DBEdit_CC_Digito = l3.edit({"Conta_Corrente_Dig", "Dígito", FT::String, 2}, QStringLiteral("DBEdit_CC_Digito"));
    auto l4 = form.row();
    cboPermite_Saldo_Negativo =
        l4.yesNo({"Permite_Saldo_Negativo", "Permite Saldo Negativo", FT::String, 1, vx::Required}, QStringLiteral("cboPermite_Saldo_Negativo"));
    cboFI_Floating = l4.lookup({"ID_Floating", "Floating", FT::Integer}, cdsFI_Floating, QStringLiteral("ID_Floating"),
                               QStringLiteral("Descr_Floating"), QStringLiteral("cboFI_Floating"));
    auto l5 = form.row();
    l5.edit({"ID_Conta_Contabil", "Conta Contábil", FT::String, 20}, QStringLiteral("DBEdit_Conta_Contabil"))->setReadOnly(true);
    btnConta_Contabil = l5.layout().button(QStringLiteral("btnConta_Contabil"), QStringLiteral("..."), [this] { btnConta_ContabilClick(); });
    edtDescr_Conta_Contabil = l5.layout().readOnlyText(QStringLiteral("edtDescr_Conta_Contabil"), QStringLiteral("Descrição"));
    auto l6 = form.row();
    l6.edit({"ID_Conta_Credito", "Cód. Contra Crédito", FT::Integer}, QStringLiteral("DBEdit_Conta_Credito"))->setReadOnly(true);
    btnConta_Credito = l6.layout().button(QStringLiteral("btnConta_Credito"), QStringLiteral("..."), [this] { btnConta_CreditoClick(); });
    edtConta_Credito = l6.layout().readOnlyText(QStringLiteral("edtConta_Credito"), QStringLiteral("Conta Crédito/Débito"));
    edtConta_Grupo_Credito = l6.layout().readOnlyText(QStringLiteral("edtConta_Grupo_Credito"), QStringLiteral("Grupo"));
    auto mensagens = form.group(QStringLiteral("gbMensagens"), QStringLiteral("Mensagens Borderô"));
    // The index runs from 0 to 3 and the fields from 01 to 04: i = 0 binds Bordero_Mensagem_01 to
    // the control DBEdit_Bordero_Mensagem_01. The field names must match the columns of FI_Conta.
    for (int i = 0; i < 4; ++i) {
        const QString nome = QStringLiteral("Bordero_Mensagem_0%1").arg(i + 1);
        DBEdit_Mensagem[i] = mensagens.edit({nome, QStringLiteral("Mensagem %1").arg(i + 1), FT::String, 80}, QStringLiteral("DBEdit_") + nome);
        DBEdit_Mensagem[i]->setCharCase(vx::CharCase::Upper);
    }
    form.edit({"Codigo_da_Empresa_no_Banco", "Código da Empresa no Banco (Borderô)", FT::String, 50});
    form.field({"Saldo_Atual", "Saldo Atual", FT::BCD, 0, vx::Hidden});
    form.stretch();

    // The cast is not checked at run time, so the toolbar inherited from the base form must keep a
    // horizontal box layout.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnExtrato_de_Conta = bar.button(QStringLiteral("btnExtrato_de_Conta"), QStringLiteral("ficha"), QStringLiteral("Movimentação"),
                                     [this] { btnExtrato_de_ContaClick(); });
    btnSaldo_Inicial = bar.button(QStringLiteral("btnSaldo_Inicial"), QStringLiteral("financeiro"), QStringLiteral("Incluir Saldo Inicial na Conta"),
                                  [this] { btnSaldo_InicialClick(); });

    // New accounts are numbered from 50 on: the lower numbers belong to the accounts every
    // company is given.
    cdsFI_Conta.onNewRecord = [](vx::ClientDataSet &ds) {
        const qint64 empresa = frmMain->Empresa_Atual;
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(empresa);
        const qint64 maior =
            Select_Generico_Valor_SFI(QStringLiteral("Select IsNull(Max(ID_Conta), 0) From FI_Conta Where ID_Empresa = ") + vx::sqlNumber(empresa))
                .trimmed()
                .toLongLong();
        // With no accounts the query gives 0 and the new one gets 50; a highest number of 12 also
        // gives 50, and a highest of 73 gives 74. The maximum is taken within the company, so two
        // companies can hold the same number.
        ds.fieldByName(QStringLiteral("ID_Conta"))->setAsInteger(std::max<qint64>(50, maior + 1));
    };
    cdsFI_Conta.afterScroll = [this](vx::ClientDataSet &) { cdsFI_ContaAfterScroll(); };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    resize(900, 620);
    // Opened only after the handlers are in place, so that the first record already finds them.
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Conta"),
                   QStringLiteral("Select * From FI_Conta Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                       + QStringLiteral(" Order By ID_Empresa, ID_Conta_Grupo, Descr_Conta"));
    // Called by hand so that the controls are also set when the company has no account to move to.
    cdsFI_ContaAfterScroll();
}

// Loads the group list, with or without group 1. The dataset is bound to its provider the first
// time; later calls only run it again with the other sentence. Whoever asks for the short list
// must ask for the full one afterwards, or accounts of group 1 lose their description in the
// combo.
void TfrmFI_Conta::Abrir_Grupos(bool Sem_Carteira)
{
    const QString sql = Sem_Carteira ? QStringLiteral("Select * From FI_Conta_Grupo Where ID_Conta_Grupo <> 1") : QStringLiteral("Select * From FI_Conta_Grupo");
    if (cdsFI_Conta_Grupo.active())
        Reabrir_Tabela(cdsFI_Conta_Grupo, sql);
    else
        Abrir_Tabela(cdsFI_Conta_Grupo, QStringLiteral("SFI"), QStringLiteral("dspFI_Conta_Grupo"), sql);
}

// Shows the refusal itself, so a caller only has to return when it gets false.
bool TfrmFI_Conta::Verificar_Permissao_Cadastro_Contas()
{
    if (frmMain->Verificar_Comportamento_Entidade(Comportamento_Cadastro_Contas, false))
        return true;
    vx::information(QStringLiteral("Usuário sem permissão para efetuar modificações no Cadastro de Contas"));
    return false;
}

// Gives 0 when there is no account to read. An empty list is still read while editing, because the
// first account of a company is being typed before the list has any row.
int TfrmFI_Conta::Grupo_Atual() const
{
    if (!cdsFI_Conta.active() || (cdsFI_Conta.isEmpty() && !Editando()))
        return 0;
    return int(cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta_Grupo"))->asInteger());
}

// Searches the group list from the top and returns the flag without blanks, or an empty text when
// the group is not there. Callers compare it with "N", so a blank flag or an unknown group counts
// as allowing a bordero. The search moves the current row of cdsFI_Conta_Grupo.
QString TfrmFI_Conta::Permite_Bordero_do_Grupo(int Grupo)
{
    for (cdsFI_Conta_Grupo.first(); !cdsFI_Conta_Grupo.eof(); cdsFI_Conta_Grupo.next())
        if (cdsFI_Conta_Grupo.fieldByName(QStringLiteral("ID_Conta_Grupo"))->asInteger() == Grupo)
            return cdsFI_Conta_Grupo.fieldByName(QStringLiteral("Permite_Criacao_de_Bordero"))->asString().trimmed();
    return {};
}

// Works in two steps: it looks up the descriptions that belong to the account's codes, then sets
// the controls and required fields from the group and the editing state. It does not depend on a
// real scroll, so the buttons call it after anything that changes a code or the state.
void TfrmFI_Conta::cdsFI_ContaAfterScroll()
{
    const bool aberto = cdsFI_Conta.active() && !cdsFI_Conta.isEmpty();
    if (aberto) {
        const auto valor = [&](const char *campo) { return cdsFI_Conta.fieldByName(QString::fromLatin1(campo))->asString().trimmed(); };
        const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
        const QString banco = valor("Numero_Registro_Banco"), credito = valor("ID_Conta_Credito");
        // One query fetches the four descriptions in a single trip. The outer Select has no table,
        // so a code without a match blanks its own column and does not lose the row. Empty numeric
        // codes are sent as 0 to keep the sentence valid, and the order of the columns must follow
        // the indexes 0 to 3 read below.
        const QStringList linha = Select_Generico_Linha_SFI(
            QStringLiteral("Select (Select Razao_Social_Banco From FI_Banco Where Numero_Registro_Banco = %1),"
                           " (Select Descricao_Conta_Contabil From CT_Plano_Conta Where ID_Empresa = %2 and ID_Conta_Contabil = %3),"
                           " (Select Descr_Conta From FI_Conta Where ID_Empresa = %2 and ID_Conta = %4),"
                           " (Select G.Descr_Conta_Grupo From FI_Conta C Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = C.ID_Conta_Grupo"
                           " Where C.ID_Empresa = %2 and C.ID_Conta = %4)")
                .arg(banco.isEmpty() ? QStringLiteral("0") : vx::sqlNumber(banco.toLongLong()), empresa, vx::sqlText(valor("ID_Conta_Contabil")),
                     credito.isEmpty() ? QStringLiteral("0") : vx::sqlNumber(credito.toLongLong())));
        if (!linha.isEmpty()) {
            edtRazao->setText(linha.value(0).trimmed());
            edtDescr_Conta_Contabil->setText(linha.value(1).trimmed());
            edtConta_Credito->setText(linha.value(2).trimmed());
            edtConta_Grupo_Credito->setText(linha.value(3).trimmed());
        }
    }
    const bool editando = Editando();
    const int grupo = Grupo_Atual();
    // While browsing, both flags are false and everything they govern is locked. While editing,
    // group 3 with a blank or "S" flag gives both true; group 3 with "N" gives a bank account
    // without bordero; group 7 gives neither, whatever its flag.
    const bool banco = editando && grupo_de_banco(grupo);
    const bool bordero = banco && Permite_Bordero_do_Grupo(grupo) != QLatin1String("N");
    cboPermite_Saldo_Negativo->setEnabled(editando);
    btnConta_Contabil->setEnabled(editando);
    for (QWidget *c : std::initializer_list<QWidget *>{cboFI_Floating, btnBanco, DBEdit_Agencia, DBEdit_Conta_Corrente, DBEdit_CC_Digito})
        c->setEnabled(banco);
    btnConta_Credito->setEnabled(banco && bordero);
    // The flags are set in both directions on each call. Without the reset to false, an account
    // outside the bank groups viewed or edited after a bank account could not be saved with these
    // fields blank.
    for (const char *campo : {"ID_Floating", "Numero_Registro_Banco", "Agencia", "Conta_Corrente"})
        cdsFI_Conta.fieldByName(QString::fromLatin1(campo))->setRequired(banco);
    cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta_Credito"))->setRequired(banco && bordero);
    if (editando && banco)
        for (vx::DBEdit *m : DBEdit_Mensagem)
            m->setEnabled(bordero);
    // Open in insertion only; an account already saved keeps its group.
    cboFI_Conta_Grupo->setEnabled(cdsFI_Conta.state() == vx::DataSetState::Insert);
}

// Lets through just a change of the group field during an edit. A null field means the change is
// not tied to one field, such as a move to another record, and must not clear anything.
void TfrmFI_Conta::Ds_padraoDataChange(vx::Field *Field)
{
    if (!Field || mudandoGrupo_ || Field->fieldName().compare(QLatin1String("ID_Conta_Grupo"), Qt::CaseInsensitive) != 0 || !Editando())
        return;
    cdsFI_Conta_GrupoChange();
}

// Adapts the record to the group just chosen. If the group's flag is "N", the fields listed below
// are emptied, so a bank chosen under the previous group is not saved with the new one; otherwise
// what was typed stays.
void TfrmFI_Conta::cdsFI_Conta_GrupoChange()
{
    const bool bordero = Permite_Bordero_do_Grupo(Grupo_Atual()) != QLatin1String("N");
    if (!bordero) {
        // Each clear raises a data change of its own; while this is set, Ds_padraoDataChange
        // returns at once and the clearing cannot start over. It must be lowered again before
        // leaving, or later group changes would be ignored.
        mudandoGrupo_ = true;
        for (const char *campo : {"Numero_Registro_Banco", "Agencia", "Conta_Corrente", "Conta_Corrente_Dig", "ID_Floating", "ID_Conta_Credito"})
            cdsFI_Conta.fieldByName(QString::fromLatin1(campo))->clear();
        mudandoGrupo_ = false;
        // These texts are not bound to the fields, so clearing the fields does not empty them.
        edtRazao->clear();
        edtConta_Credito->clear();
        edtConta_Grupo_Credito->clear();
    }
    for (vx::DBEdit *m : DBEdit_Mensagem)
        m->setEnabled(bordero);
    // Comes last so that the descriptions and required fields are worked out from the values left
    // after the clearing.
    cdsFI_ContaAfterScroll();
}

void TfrmFI_Conta::btnIncluirClick()
{
    if (!Verificar_Permissao_Cadastro_Contas())
        return;
    // The base class starts the insertion first. Only then is the group list cut down to the
    // groups a user may choose, so a refused permission leaves the full list in place.
    TfrmPadraoCadastro::btnIncluirClick();
    Abrir_Grupos(true);
    if (auto *descricao = findChild<QWidget *>(QStringLiteral("DBEdit_Descr_Conta")))
        descricao->setFocus();
    // Needs the insertion already started: it opens the group combo by the dataset state and the
    // other controls by Editando().
    cdsFI_ContaAfterScroll();
}

void TfrmFI_Conta::btnAlterarClick()
{
    if (!Verificar_Permissao_Cadastro_Contas())
        return;
    // Tested before the base class acts, so the record never enters edit mode. An empty list gives
    // group 0 and goes on to the base class.
    if (Grupo_Atual() == FI_Grupo_Carteira) {
        vx::information(QStringLiteral("Não é permitida a alteração de contas pertencentes ao Grupo Carteira!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // Entering edit mode moves no record, so the controls have to be unlocked by this call.
    cdsFI_ContaAfterScroll();
}

void TfrmFI_Conta::btnExcluirClick()
{
    if (!Verificar_Permissao_Cadastro_Contas())
        return;
    // Refused before the base class starts its deletion.
    if (Grupo_Atual() == FI_Grupo_Carteira) {
        vx::information(QStringLiteral("Não é permitida a exclusão de contas pertencentes ao grupo Carteira!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
}

void TfrmFI_Conta::btnconfirmarClick()
{
    // Read before saving, because a saved record is no longer in the Insert state and the reload
    // below needs to know which case it was.
    const bool inclusao = cdsFI_Conta.state() == vx::DataSetState::Insert;
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the group list is left as it is, so an insertion being corrected still
    // cannot choose group 1.
    if (!Atualizacao_OK)
        return;
    Abrir_Grupos(false);
    Atualizar_Lista_de_Contas(inclusao);
}

void TfrmFI_Conta::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Restores the full list that btnIncluirClick may have narrowed; after a cancelled change it
    // only loads the same list again.
    Abrir_Grupos(false);
    cdsFI_ContaAfterScroll();
}

void TfrmFI_Conta::Atualizar_Lista_de_Contas(bool Apos_Inclusao)
{
    // After an insertion the filter is dropped, since the new account might not match it and would
    // vanish from the list right after being saved. After a change the filter stays.
    if (Apos_Inclusao)
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Conta"), Apos_Inclusao);
    cdsFI_ContaAfterScroll();
}

void TfrmFI_Conta::btnFiltrarClick()
{
    QString filtro;
    // The two windows share only named properties: one is set before the search opens and the
    // other is read at its end. The local variable is captured by reference and used right after,
    // so the call must not return before the search is over.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcuraFI_Conta"), this, [](QWidget &w) { w.setProperty("Buscar_Informacoes_Grupo_de_Conta", false); },
        [&](QWidget &w) { filtro = w.property("sSQL_Filtro").toString(); });
    // No filter came back, so the current list stays as it is.
    if (filtro.trimmed().isEmpty())
        return;
    // The search returns a whole sentence, not a condition to append. It stays in force for later
    // reloads until an insertion brings back the standard one.
    Sentenca_SQL_Atual = filtro;
    Atualizar_Lista_de_Contas(false);
    if (cdsFI_Conta.isEmpty())
        vx::information(QStringLiteral("Conta não encontrada !!!"));
}

void TfrmFI_Conta::btnBancoClick()
{
    if (!Editando())
        return;
    int banco = 0;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Banco"), this, {},
                                        [&](QWidget &w) { banco = w.property("Numero_Registro_Banco").toInt(); });
    // Zero means that no bank was chosen, and the one already in the record is kept.
    if (banco > 0)
        cdsFI_Conta.fieldByName(QStringLiteral("Numero_Registro_Banco"))->setAsInteger(banco);
    // Reads the bank's name for the number just set, since the search hands back the number alone.
    cdsFI_ContaAfterScroll();
}

void TfrmFI_Conta::btnConta_ContabilClick()
{
    if (!Editando())
        return;
    const TConta_Contabil_Escolhida conta = Procurar_Conta_Contabil_Analitica(this);
    if (conta.ID_Conta_Contabil.isEmpty())
        return;
    cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta_Contabil"))->setAsString(conta.ID_Conta_Contabil);
    // The choice already brings its description, so this needs no new query, unlike the bank and
    // the contra account.
    edtDescr_Conta_Contabil->setText(conta.Descricao_Conta_Contabil.trimmed());
}

void TfrmFI_Conta::btnConta_CreditoClick()
{
    const int atual = int(cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta"))->asInteger());
    // The choice is optional: without one the field keeps its value. The record is written only if
    // it is still being edited when the tree closes.
    if (const std::optional<int> escolhida = Escolher_Conta_na_Arvore(this, QString(), atual); escolhida && Editando())
        cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta_Credito"))->setAsInteger(*escolhida);
    cdsFI_ContaAfterScroll();
}

void TfrmFI_Conta::btnExtrato_de_ContaClick()
{
    if (!cdsFI_Conta.active() || cdsFI_Conta.isEmpty())
        return;
    const int conta = int(cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta"))->asInteger());
    // The control is found by the name given to it in the constructor. The result is used without
    // a test, so the two names must be changed together.
    const QString descricao = findChild<QLineEdit *>(QStringLiteral("DBEdit_Descr_Conta"))->text();
    const QString grupo = cboFI_Conta_Grupo->currentText();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmMovimentacao_de_Contas"), this, [&](QWidget &w) {
        w.setProperty("ID_Conta", conta);
        w.setProperty("Descr_Conta", descricao);
        w.setProperty("Descr_Grupo", grupo);
    });
}

// The permission is asked last, so an empty list returns without any message.
void TfrmFI_Conta::btnSaldo_InicialClick()
{
    if (!cdsFI_Conta.active() || cdsFI_Conta.isEmpty() || !Verificar_Permissao_Cadastro_Contas())
        return;
    TfrmFI_Conta_Inclusao_de_Saldo_Inicial saldo(this);
    // Must be set before the dialog is shown: its default is 0, and the confirm sends this number
    // as the account to post to.
    saldo.ID_Conta_Atual = int(cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta"))->asInteger());
    vx::showModal(saldo);
}

// ---- The opening balance

TfrmFI_Conta_Inclusao_de_Saldo_Inicial::TfrmFI_Conta_Inclusao_de_Saldo_Inicial(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Conta_Inclusao_de_Saldo_Inicial"));
    setWindowTitle(QStringLiteral("Inclusão de Saldo Inicial"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    vx::FormBuilder form(this);
    edtData_do_Lancamento = form.field(QStringLiteral("Data do Lançamento"), QStringLiteral("edtData_do_Lancamento"), new vx::DBDateEdit);
    edtValor_do_Lancamento = form.field(QStringLiteral("Valor do Lançamento"), QStringLiteral("edtValor_do_Lancamento"), new vx::DBCalcEdit);
    edtValor_do_Lancamento->setDisplayFormat(QStringLiteral(",0.00"));
    auto acoes = form.row();
    acoes.stretch();
    btnConfirmar = acoes.button(QStringLiteral("btnConfirmar"), QStringLiteral("Confirmar"), [this] { btnConfirmarClick(); });
}

// Checks the date and the value, asks for confirmation, then sends one movement with a single
// item. A failed check or a "no" returns with the dialog still open and the typed values kept.
void TfrmFI_Conta_Inclusao_de_Saldo_Inicial::btnConfirmarClick()
{
    const QDate data = edtData_do_Lancamento->date();
    // An empty date can arrive as an invalid date or as the zero date, so both are refused.
    if (!data.isValid() || data == vx::zeroDate()) {
        vx::information(QStringLiteral("É necessário informar uma data para o Lançamento!"));
        return;
    }
    const vx::Decimal valor = edtValor_do_Lancamento->value();
    // Zero has no side to be posted to, since the sign picks debit or credit below.
    if (valor.isZero()) {
        vx::information(QStringLiteral("É necessário informar um valor para o Lançamento!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a Inclusão deste Lançamento nesta Conta e na Data selecionada?")))
        return;
    const QString empresa = QString::number(frmMain->Empresa_Atual);
    QDomDocument comando, item;
    Criar_Raiz_XML(comando, QStringLiteral("inserir_movimento_financeiro"));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_do_movimento"), vx::dateToStr(data));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), empresa);
    Adicionar_Elemento_XML(comando, QStringLiteral("tipo_movimento"), QStringLiteral("1"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_inclusao"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("observacao"), QStringLiteral("Inclusão Manual de Saldo Inicial"));
    Adicionar_Elemento_XML(comando, QStringLiteral("finalizar"), QStringLiteral("S"));
    Criar_Raiz_XML(item, QStringLiteral("item"));
    // The sign becomes the side and the value is sent without it: -150 goes as a debit of 150 with
    // item type 26's counterpart, 25, while 200 goes as a credit of 200 with type 26. Exactly one
    // of the two value elements is written.
    if (valor.isNegative()) {
        Adicionar_Elemento_XML(item, QStringLiteral("valor_debito"), vx::xmlNumber(valor.abs()));
        Adicionar_Elemento_XML(item, QStringLiteral("id_tipo_movimento_item"), QStringLiteral("25"));
    } else {
        Adicionar_Elemento_XML(item, QStringLiteral("valor_credito"), vx::xmlNumber(valor));
        Adicionar_Elemento_XML(item, QStringLiteral("id_tipo_movimento_item"), QStringLiteral("26"));
    }
    Adicionar_Elemento_XML(item, QStringLiteral("id_empresa_conta"), empresa);
    Adicionar_Elemento_XML(item, QStringLiteral("id_conta"), QString::number(ID_Conta_Atual));
    Anexar_Documento_XML(comando, item);
    const QString resposta = Enviar_Comando_SFI(Texto_Comando_XML(comando));
    // The window closes whatever the answer: a refusal is shown, a movement previewed.
    if (!resposta.trimmed().isEmpty()) {
        QDomDocument Resultado_XML;
        Resultado_XML.setContent(resposta);
        const QDomElement raiz = Resultado_XML.documentElement();
        // The presence of this element, not its text, tells the two answers apart. Without it, the
        // answer is read for the number of the movement created.
        if (const QDomElement mensagem = raiz.firstChildElement(QStringLiteral("mensagem_de_retorno")); !mensagem.isNull()) {
            vx::information(mensagem.text());
        } else {
            TrptFI_Movimento relatorio(this);
            // The report needs the number before it fetches its data, and the data before it is
            // shown.
            relatorio.ID_Movimento_Selecionado = raiz.firstChildElement(QStringLiteral("id_movimento")).text().trimmed().toInt();
            relatorio.Buscar_Dados_Para_o_Relatorio();
            relatorio.Visualizar();
        }
    }
    accept();
}

void registerWindows_UfrmFI_Conta()
{
    // The text is the key by which other windows open this one. The balance dialog is not
    // registered because btnSaldo_InicialClick creates it directly, with the account it needs.
    vx::registerWindow<TfrmFI_Conta>(QStringLiteral("TfrmFI_Conta"));
}
