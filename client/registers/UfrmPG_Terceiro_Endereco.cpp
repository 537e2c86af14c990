/*
 * Common part of the windows that keep a third party's single address, whose columns share a
 * suffix. Campos_Endereco and Campos_Contato build the controls, Abrir_Endereco installs the
 * record handlers and opens the table, and FormShow loads the chosen third party. Campos_Endereco
 * must run before Abrir_Endereco and FormShow, because the data-change handler and
 * Habilitar_Edicao use the controls it creates. Country, state and municipality are stored as
 * codes, set through the municipality search; a change in them flows through Ds_padraoDataChange
 * to Carregar_Nomes, which refreshes the names on screen.
 */
#include "client/registers/UfrmPG_Terceiro_Endereco.h"

#include "client/registers/UfrmProcura_Municipio.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"

#include <QLineEdit>
#include <QPushButton>

// Sentenca is a query template with %1 where the third party's id goes. The three lookup tables
// are opened on country 0 just to have them ready; Carregar_Nomes reopens them with the codes of
// the record.
TfrmPG_Terceiro_Endereco::TfrmPG_Terceiro_Endereco(QWidget *owner, const QString &Provider, const QString &Sentenca,
                                                   const QString &Sufixo)
    : TfrmPadraoCadastro(owner), Provider_(Provider), Sentenca_(Sentenca), Sufixo_(Sufixo)
{
    Abrir_Tabela(cdsPG_Pais, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"),
                 QStringLiteral("Select ID_Pais, Nome_Pais From PG_Pais Where ID_Pais = 0"));
    Abrir_Tabela(cdsPG_Estado, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"),
                 QStringLiteral("Select ID_Pais, Codigo_Estado, Nome_Estado From PG_Estado Where ID_Pais = 0"));
    Abrir_Tabela(cdsPG_Municipio, QStringLiteral("Geral"), QStringLiteral("dspPG_Municipio"),
                 QStringLiteral("Select ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio From PG_Municipio Where ID_Pais = 0"));
}

// Joins the base name and the window's suffix with an underscore: with the suffix Abc, "CEP"
// becomes CEP_Abc. Columns without the suffix, such as ID_Terceiro, are named directly.
QString TfrmPG_Terceiro_Endereco::Coluna(const char *Nome) const
{
    return QString::fromLatin1(Nome) + QLatin1Char('_') + Sufixo_;
}

// arg returns a new string, so the template keeps its %1 and serves both the opening on 0 and the
// later load.
QString TfrmPG_Terceiro_Endereco::Sentenca_do_Terceiro(int Terceiro) const
{
    return Sentenca_.arg(vx::sqlNumber(Terceiro));
}

void TfrmPG_Terceiro_Endereco::Campos_Endereco(vx::FieldForm &form, bool Mascara_CEP)
{
    using vx::FieldType;
    form.field({QStringLiteral("ID_Terceiro"), QStringLiteral("Terceiro"), FieldType::Integer, 0, vx::Hidden});
    auto rua = form.row();
    rua.edit({Coluna("Endereco"), QStringLiteral("Endereço"), FieldType::String, 60, vx::Required});
    rua.edit({Coluna("Numero"), QStringLiteral("Número"), FieldType::Integer, 0, vx::Required});
    auto bairro = form.row();
    bairro.edit({Coluna("Complemento"), QStringLiteral("Complemento"), FieldType::String, 20});
    bairro.edit({Coluna("Bairro"), QStringLiteral("Bairro"), FieldType::String, 30, vx::Required});
    vx::DBEdit *cep = form.edit({Coluna("CEP"), QStringLiteral("CEP"), FieldType::String, 8, vx::Required});
    // The 0 between the semicolons keeps the hyphen out of the stored value: 12345678 is shown as
    // 12345-678 and still fits the field's 8 characters.
    if (Mascara_CEP)
        cep->setEditMask(QStringLiteral("00000\\-999;0;_"));
    // Set only through the municipality search; each code with its name beside it.
    auto municipio = form.row();
    municipio.edit({Coluna("ID_Municipio"), QStringLiteral("Município"), FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    // The name boxes are plain edits, not bound to the record; Carregar_Nomes fills them from the
    // lookup tables.
    edtNome_Municipio = municipio.layout().add(QStringLiteral("edtNome_Municipio"), new QLineEdit, QStringLiteral("Nome do Município"));
    btnProcura_Municipio = municipio.layout().button(QStringLiteral("btnProcura_Municipio"), QStringLiteral("..."),
                                                     [this] { btnProcura_MunicipioClick(); });
    auto estado = form.row();
    estado.edit({Coluna("Codigo_Estado"), QStringLiteral("Estado"), FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    edtNome_Estado = estado.layout().add(QStringLiteral("edtNome_Estado"), new QLineEdit, QStringLiteral("Nome do Estado"));
    auto pais = form.row();
    pais.edit({Coluna("ID_Pais"), QStringLiteral("País"), FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    edtNome_Pais = pais.layout().add(QStringLiteral("edtNome_Pais"), new QLineEdit, QStringLiteral("Nome do País"));
    for (QLineEdit *nome : {edtNome_Municipio, edtNome_Estado, edtNome_Pais})
        nome->setReadOnly(true);
    // Stays disabled until Habilitar_Edicao(true), as the search writes into the record.
    btnProcura_Municipio->setEnabled(false);
}

// Adds the contact controls and registers them in Controles_de_Edicao, so that Habilitar_Edicao
// switches them with the edit mode. Obrigatorio governs the name and telephone; the note is
// optional either way.
void TfrmPG_Terceiro_Endereco::Campos_Contato(vx::FieldForm &form, bool Obrigatorio, const QString &Mascara_Telefone)
{
    using vx::FieldType;
    const unsigned opcao = Obrigatorio ? vx::Required : vx::Optional;
    auto contato = form.row();
    Controles_de_Edicao << contato.edit({Coluna("Nome_Contato"), QStringLiteral("Contato"), FieldType::String, 30, opcao});
    vx::DBEdit *telefone = contato.edit({Coluna("Telefone_Contato"), QStringLiteral("Telefone do Contato"), FieldType::String, 15, opcao});
    // With an empty mask the telephone is free text of up to 15 characters.
    if (!Mascara_Telefone.isEmpty())
        telefone->setEditMask(Mascara_Telefone);
    Controles_de_Edicao << telefone;
    Controles_de_Edicao << form.edit({Coluna("Obs_Contato"), QStringLiteral("Observação"), FieldType::String, 100});
    // Declared without a control in the layout; the new-record handler in Abrir_Endereco fills it.
    form.field({QStringLiteral("Data_Inclusao_Alteracao"), QStringLiteral("Data de Inclusão/Alteração"), FieldType::DateTime});
    form.stretch();
}

// Both handlers are set before the table opens, so that they are in place for whatever the opening
// triggers. A new record gets its owner from the window's ID_Terceiro as it stands at that moment.
void TfrmPG_Terceiro_Endereco::Abrir_Endereco()
{
    Tabela_Padrao().onNewRecord = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Terceiro"))->setAsInteger(ID_Terceiro);
        ds.fieldByName(QStringLiteral("Data_Inclusao_Alteracao"))->setAsDateTime(vx::now());
    };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    Abrir_Cadastro(QStringLiteral("Geral"), Provider_, Sentenca_do_Terceiro(0));
}

void TfrmPG_Terceiro_Endereco::FormShow()
{
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    Sentenca_SQL_Padrao = Sentenca_do_Terceiro(ID_Terceiro);
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(Tabela_Padrao(), Sentenca_SQL_Atual);
    // Hides the tab without removing the page, so the positions of the other pages do not shift.
    if (Ocultar_Tabela) {
        tbsTabela->setProperty("Tag", 1);
        pcPadrao->setTabVisible(pcPadrao->indexOf(tbsTabela), false);
    }
    TfrmPadraoCadastro::FormShow();
    // Names and control states are set after the inherited FormShow, so the window starts with the
    // search and contact controls locked.
    Carregar_Nomes();
    Habilitar_Edicao(false);
}

void TfrmPG_Terceiro_Endereco::Navegar(bool Yesno)
{
    // The inherited method sets the buttons first; btnIncluir is then overridden when navigation
    // is on, and left as the base put it when off.
    TfrmPadraoCadastro::Navegar(Yesno);
    const vx::ClientDataSet &ds = Tabela_Padrao();
    // One address per third party: a new one only while it has none.
    if (Yesno)
        btnIncluir->setEnabled(ds.active() && ds.isEmpty());
}

void TfrmPG_Terceiro_Endereco::Ds_padraoDataChange(vx::Field *Field)
{
    TfrmPadraoCadastro::Ds_padraoDataChange(Field);
    // Outside editing the buttons are evaluated again on each data change, so btnIncluir follows
    // the table as it becomes empty or filled.
    if (!Editando())
        Navegar(true);
    // A null field is taken as a change of the whole record. Otherwise only the three code columns
    // matter; without this test, a change to the street or number would also cost three lookups.
    if (!Field || Field->fieldName() == Coluna("ID_Pais") || Field->fieldName() == Coluna("Codigo_Estado")
        || Field->fieldName() == Coluna("ID_Municipio"))
        Carregar_Nomes();
}

// Looks up the three names by the codes of the current record, or by 0 when there is no record. A
// state is searched within its country and a municipality within both: country 1, state 35 and
// municipality 7 must all match for the last name to appear.
void TfrmPG_Terceiro_Endereco::Carregar_Nomes()
{
    const vx::ClientDataSet &ds = Tabela_Padrao();
    const bool registro = ds.active() && !ds.isEmpty();
    auto codigo = [&](const char *nome) {
        return vx::sqlNumber(registro ? ds.fieldByName(Coluna(nome))->asInteger() : qint64(0));
    };
    const QString pais = codigo("ID_Pais"), estado = codigo("Codigo_Estado"), municipio = codigo("ID_Municipio");
    Reabrir_Tabela(cdsPG_Pais, QStringLiteral("Select ID_Pais, Nome_Pais From PG_Pais Where ID_Pais = ") + pais);
    Reabrir_Tabela(cdsPG_Estado, QStringLiteral("Select ID_Pais, Codigo_Estado, Nome_Estado From PG_Estado Where ID_Pais = %1"
                                                " and Codigo_Estado = %2")
                                     .arg(pais, estado));
    Reabrir_Tabela(cdsPG_Municipio, QStringLiteral("Select ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio From PG_Municipio"
                                                   " Where ID_Pais = %1 and Codigo_Estado = %2 and ID_Municipio = %3")
                                        .arg(pais, estado, municipio));
    // No row found gives an empty text, so the name of a previous code does not stay on screen.
    auto nome = [](const vx::ClientDataSet &nomes, const char *campo) {
        return nomes.isEmpty() ? QString() : nomes.fieldByName(QString::fromLatin1(campo))->asString();
    };
    edtNome_Pais->setText(nome(cdsPG_Pais, "Nome_Pais"));
    edtNome_Estado->setText(nome(cdsPG_Estado, "Nome_Estado"));
    edtNome_Municipio->setText(nome(cdsPG_Municipio, "Nome_Municipio"));
}

void TfrmPG_Terceiro_Endereco::Habilitar_Edicao(bool Ativar)
{
    btnProcura_Municipio->setEnabled(Ativar);
    for (QWidget *controle : Controles_de_Edicao)
        controle->setEnabled(Ativar);
}

// Repeats the rule of Navegar, one address per third party, for calls that do not depend on the
// button being enabled.
void TfrmPG_Terceiro_Endereco::btnIncluirClick()
{
    if (!Tabela_Padrao().isEmpty())
        return;
    TfrmPadraoCadastro::btnIncluirClick();
    Habilitar_Edicao(true);
}

void TfrmPG_Terceiro_Endereco::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // Follows the actual state, since the inherited action may not have entered edit mode.
    Habilitar_Edicao(Editando());
}

void TfrmPG_Terceiro_Endereco::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Tabela_Padrao().first();
    Habilitar_Edicao(false);
}

// The copy uses the window's ID_Terceiro, which remains available after the record is gone.
void TfrmPG_Terceiro_Endereco::btnExcluirClick()
{
    TfrmPadraoCadastro::btnExcluirClick();
    // Whatever became of the delete.
    Copiar_para_Filiais(ID_Terceiro);
}

void TfrmPG_Terceiro_Endereco::Copiar_para_Filiais(int Terceiro)
{
    Mostrar_Mensagem_Aguarde();
    try {
        Atualizar_Terceiro_nas_Outras_Filiais(Terceiro, false);
    } catch (...) {
        // The waiting message must be taken down on failure too; the exception then continues to
        // the caller.
        Esconder_Mensagem_Aguarde();
        throw;
    }
    Esconder_Mensagem_Aguarde();
}

void TfrmPG_Terceiro_Endereco::btnProcura_MunicipioClick()
{
    if (!Editando())
        return;
    TfrmProcura_Municipio procura(this);
    vx::showModal(procura);
    // All three codes must be above 0. Country 1 and state 35 with municipality 0, for instance,
    // leave the record untouched.
    if (procura.ID_Pais <= 0 || procura.Codigo_Estado <= 0 || procura.ID_Municipio <= 0)
        return;
    vx::ClientDataSet &ds = Tabela_Padrao();
    // Written through the dataset's fields, so the change handler reloads the names; once the last
    // code is set they match the full choice.
    ds.fieldByName(Coluna("ID_Pais"))->setAsInteger(procura.ID_Pais);
    ds.fieldByName(Coluna("Codigo_Estado"))->setAsInteger(procura.Codigo_Estado);
    ds.fieldByName(Coluna("ID_Municipio"))->setAsInteger(procura.ID_Municipio);
}
