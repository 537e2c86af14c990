/*
 * Maintains the per-ton freight costs that single third parties have under one freight-table row,
 * whose eight keys the caller supplies. The constructor builds the form and starts on a query for
 * carrier 0; FormShow then takes in the keys, builds the real query, fills the descriptive boxes
 * and reopens the table. New records copy the same keys, so what is listed and what is inserted
 * belong to one row. The third-party button is enabled by an insertion and disabled again by a
 * successful save or a cancel, while the data-change handler keeps the company name in step with
 * ID_Terceiro.
 */
#include "client/registers/UfrmPG_Transportadora_Valor_Frete_Terceiro.h"

#include "client/registers/UfrmProcura_Terceiro_Grid.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Adds a captioned box that can be neither edited nor focused, so Tab passes over it and its
// content comes from setText calls. It is not bound to the dataset, which is why the window has to
// refresh it by hand.
QLineEdit *Descricao_Valor_Frete_Terceiro(vx::FormBuilder &linha, const QString &caption, const char *nome)
{
    auto *edit = linha.field(caption, QString::fromLatin1(nome), new QLineEdit);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

TfrmPG_Transportadora_Valor_Frete_Terceiro::TfrmPG_Transportadora_Valor_Frete_Terceiro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Transportadora_Valor_Frete_Terceiro"));
    setWindowTitle(QStringLiteral("Valores de Frete por Transportadora e Terceiro"));
    btnFiltrar->setVisible(false);

    auto form = Formulario(cdsPG_Transportadora_Valor_Frete_Terceiro);
    // The freight-table row the values belong to, named as the boxes below name it.
    const std::pair<const char *, const char *> chaves[] = {
        {"ID_Transportadora", "Transportadora"}, {"ID_Tipo_Transporte", "Tipo de Transporte"},
        {"ID_Tipo_Operacao_Transporte", "Tipo de Operação"}, {"ID_SubGrupo_Produto", "SubGrupo de Produto"}, {"ID_Pais", "País"},
        {"Codigo_Estado", "Estado"}, {"ID_Municipio", "Município"}, {"ID_Tipo_Caminhao", "Tipo de Caminhão"}};
    // The key columns are required yet hidden: the user has no box for them, so onNewRecord must
    // supply each one. A further key would have to be added here, to the list in onNewRecord, and
    // to both the input list and the Where clause in FormShow.
    for (const auto &[chave, legenda] : chaves)
        form.field({chave, legenda, vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    auto linha = form.layout().group(QStringLiteral("gbValor_Frete"), QStringLiteral("Valor de Frete"));
    auto transportadora = linha.row();
    edtNome_Transportadora = Descricao_Valor_Frete_Terceiro(transportadora, QStringLiteral("Transportadora"), "edtNome_Transportadora");
    edtCNPJ_CPF_Transportadora = Descricao_Valor_Frete_Terceiro(transportadora, QStringLiteral("CNPJ"), "edtCNPJ_CPF_Transportadora");
    auto tipos = linha.row();
    edtDescricao_Tipo_Transporte = Descricao_Valor_Frete_Terceiro(tipos, QStringLiteral("Tipo de Transporte"), "edtDescricao_Tipo_Transporte");
    edtDescr_Tipo_Operacao_Transporte =
        Descricao_Valor_Frete_Terceiro(tipos, QStringLiteral("Tipo de Operação"), "edtDescr_Tipo_Operacao_Transporte");
    auto produto = linha.row();
    edtDescricao_SubGrupo_Produto =
        Descricao_Valor_Frete_Terceiro(produto, QStringLiteral("SubGrupo de Produto"), "edtDescricao_SubGrupo_Produto");
    edtDescricao_Tipo_Caminhao = Descricao_Valor_Frete_Terceiro(produto, QStringLiteral("Tipo de Caminhão"), "edtDescricao_Tipo_Caminhao");
    auto local = linha.row();
    edtNome_Municipio = Descricao_Valor_Frete_Terceiro(local, QStringLiteral("Município"), "edtNome_Municipio");
    edtNome_Estado = Descricao_Valor_Frete_Terceiro(local, QStringLiteral("Estado"), "edtNome_Estado");
    edtNome_Pais = Descricao_Valor_Frete_Terceiro(local, QStringLiteral("País"), "edtNome_Pais");

    auto terceiro = form.row();
    // The identifier is required but cannot be typed; it reaches the record through
    // btnProcura_TerceiroClick, and the name beside it is looked up from it.
    terceiro.edit({"ID_Terceiro", "Terceiro", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    edtRazao_Social = terceiro.layout().add(QStringLiteral("edtRazao_Social"), new QLineEdit, QStringLiteral("Razão Social"));
    edtRazao_Social->setReadOnly(true);
    edtRazao_Social->setFocusPolicy(Qt::NoFocus);
    btnProcura_Terceiro =
        terceiro.layout().button(QStringLiteral("btnProcura_Terceiro"), QStringLiteral("..."), [this] { btnProcura_TerceiroClick(); });
    // Disabled at rest. btnIncluirClick enables it and btnAlterarClick does not, so a saved value
    // keeps its third party and only its cost is edited.
    btnProcura_Terceiro->setEnabled(false);
    form.calc({"Custo_Unitario_por_Tonelada", "Custo Unitário por Tonelada", vx::FieldType::BCD, 0, vx::Required});
    // The field is fetched from the dataset after form.calc has declared it, because its precision
    // and display format are set on the field and not on the control.
    vx::Field *custo = cdsPG_Transportadora_Valor_Frete_Terceiro.fieldByName(QStringLiteral("Custo_Unitario_por_Tonelada"));
    custo->setPrecision(18, 2);
    custo->setDisplayFormat(QStringLiteral("#,###,##0.00"));
    form.field({"ID_Resp_Inclusao_Alteracao", "Responsável", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"Data_Inclusao_Alteracao", "Data Inclusão/Alteração", vx::FieldType::DateTime, 0, vx::Required | vx::Hidden});
    form.stretch();

    // The lambda captures this and reads the members when a record is created, not when it is
    // installed. The constructor can therefore set it up while the keys are still 0, and each
    // insertion picks up the values FormShow has taken in since.
    cdsPG_Transportadora_Valor_Frete_Terceiro.onNewRecord = [this](vx::ClientDataSet &ds) {
        const std::pair<const char *, int> chaves[] = {
            {"ID_Transportadora", ID_Transportadora_Selecionada},
            {"ID_Tipo_Transporte", ID_Tipo_Transporte_Selecionado},
            {"ID_Tipo_Operacao_Transporte", ID_Tipo_Operacao_Transporte_Selecionada},
            {"ID_SubGrupo_Produto", ID_SubGrupo_Produto_Selecionado},
            {"ID_Pais", ID_Pais_Selecionado},
            {"Codigo_Estado", Codigo_Estado_Selecionado},
            {"ID_Municipio", ID_Municipio_Selecionado},
            {"ID_Tipo_Caminhao", ID_Tipo_Caminhao_Selecionado},
        };
        for (const auto &[campo, valor] : chaves)
            ds.fieldByName(QString::fromLatin1(campo))->setAsInteger(valor);
        // A new record is stamped here with the current user and time; an existing one gets the
        // same two fields in btnAlterarClick.
        ds.fieldByName(QStringLiteral("ID_Resp_Inclusao_Alteracao"))->setAsInteger(frmMain->Entidade_Atual);
        ds.fieldByName(QStringLiteral("Data_Inclusao_Alteracao"))->setAsDateTime(vx::now());
    };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };

    // The keys are not known yet, so the table is first set up on carrier 0, and FormShow replaces
    // the statement. The two handlers above are already installed by then, ready for events raised
    // while the table opens.
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Transportadora_Valor_Frete_Terceiro"),
                   QStringLiteral("Select *  From PG_Transportadora_Valor_Frete_Terceiro  Where ID_Transportadora = 0"));
}

// The steps build on each other: the keys are read first, the statement and the descriptions are
// made from them, and the table is reopened on that statement before the base class handles the
// show.
void TfrmPG_Transportadora_Valor_Frete_Terceiro::FormShow()
{
    const std::pair<const char *, int *> entradas[] = {
        {"ID_Transportadora_Selecionada", &ID_Transportadora_Selecionada},
        {"ID_Tipo_Transporte_Selecionado", &ID_Tipo_Transporte_Selecionado},
        {"ID_Tipo_Operacao_Transporte_Selecionada", &ID_Tipo_Operacao_Transporte_Selecionada},
        {"ID_SubGrupo_Produto_Selecionado", &ID_SubGrupo_Produto_Selecionado},
        {"ID_Pais_Selecionado", &ID_Pais_Selecionado},
        {"Codigo_Estado_Selecionado", &Codigo_Estado_Selecionado},
        {"ID_Municipio_Selecionado", &ID_Municipio_Selecionado},
        {"ID_Tipo_Caminhao_Selecionado", &ID_Tipo_Caminhao_Selecionado},
    };
    // An invalid value leaves the member as it is, so keys assigned directly to the public members
    // survive. A valid value that cannot be converted becomes 0 through toInt.
    for (const auto &[nome, campo] : entradas)
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            *campo = v.toInt();
    // With all eight keys compared, the rows listed differ by third party and not by key. For
    // carrier 7 and transport type 2 the clause begins "ID_Transportadora = 7   and
    // ID_Tipo_Transporte = 2". The first eight sort columns are constant within such a result, so
    // ID_Terceiro decides the order seen.
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From PG_Transportadora_Valor_Frete_Terceiro  Where ID_Transportadora = ")
                          + vx::sqlNumber(ID_Transportadora_Selecionada) + QStringLiteral("   and ID_Tipo_Transporte = ")
                          + vx::sqlNumber(ID_Tipo_Transporte_Selecionado) + QStringLiteral("   and ID_Tipo_Operacao_Transporte = ")
                          + vx::sqlNumber(ID_Tipo_Operacao_Transporte_Selecionada) + QStringLiteral("   and ID_SubGrupo_Produto = ")
                          + vx::sqlNumber(ID_SubGrupo_Produto_Selecionado) + QStringLiteral("   and ID_Pais = ")
                          + vx::sqlNumber(ID_Pais_Selecionado) + QStringLiteral("   and Codigo_Estado = ")
                          + vx::sqlNumber(Codigo_Estado_Selecionado) + QStringLiteral("   and ID_Municipio = ")
                          + vx::sqlNumber(ID_Municipio_Selecionado) + QStringLiteral("   and ID_Tipo_Caminhao = ")
                          + vx::sqlNumber(ID_Tipo_Caminhao_Selecionado) + QStringLiteral(" Order By ID_Transportadora, ID_Tipo_Transporte, ")
                          + QStringLiteral("          ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto, ")
                          + QStringLiteral("          ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, ")
                          + QStringLiteral("          ID_Terceiro ");
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Mostrar_Linha_de_Frete();
    Reabrir_Tabela(cdsPG_Transportadora_Valor_Frete_Terceiro, Sentenca_SQL_Atual);
    TfrmPadraoCadastro::FormShow();
}

void TfrmPG_Transportadora_Valor_Frete_Terceiro::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The button follows the real state: if the base click did not start an edit, it stays
    // disabled.
    if (Editando())
        btnProcura_Terceiro->setEnabled(true);
}

void TfrmPG_Transportadora_Valor_Frete_Terceiro::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // The stamp below writes to fields, which needs a record in edit mode, so nothing is written
    // when the base class did not start the edit.
    if (!Editando())
        return;
    vx::ClientDataSet &ds = cdsPG_Transportadora_Valor_Frete_Terceiro;
    ds.fieldByName(QStringLiteral("ID_Resp_Inclusao_Alteracao"))->setAsInteger(frmMain->Entidade_Atual);
    ds.fieldByName(QStringLiteral("Data_Inclusao_Alteracao"))->setAsDateTime(vx::now());
}

void TfrmPG_Transportadora_Valor_Frete_Terceiro::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the button stays enabled, so another third party can still be picked for
    // the new record.
    if (Atualizacao_OK)
        btnProcura_Terceiro->setEnabled(false);
}

void TfrmPG_Transportadora_Valor_Frete_Terceiro::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    btnProcura_Terceiro->setEnabled(false);
}

void TfrmPG_Transportadora_Valor_Frete_Terceiro::Ds_padraoDataChange(vx::Field *Field)
{
    TfrmPadraoCadastro::Ds_padraoDataChange(Field);
    // A null Field means the change is not tied to one column, such as a move to another record,
    // and is let through. A change to another column, for instance the cost, stops here and spares
    // a query.
    if (Field && Field->fieldName() != QLatin1String("ID_Terceiro"))
        return;
    const vx::ClientDataSet &ds = cdsPG_Transportadora_Valor_Frete_Terceiro;
    // A closed or empty dataset has no current record to read, so the lookup then runs with
    // identifier 0.
    const qint64 terceiro = ds.active() && !ds.isEmpty() ? ds.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger() : 0;
    edtRazao_Social->setText(
        Select_Generico_Valor_Geral(QStringLiteral("Select Razao_Social  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(terceiro))
            .trimmed());
}

void TfrmPG_Transportadora_Valor_Frete_Terceiro::btnProcura_TerceiroClick()
{
    // The edit state is checked here as well as through the button, because the assignment below
    // needs a record being inserted or edited.
    if (!Editando())
        return;
    // The picker is a local object that outlives its modal loop, so its selection can still be
    // read after it closes. The identifier goes into the record, the name only into the box.
    TfrmProcura_Terceiro_Grid procura(this);
    vx::showModal(procura);
    cdsPG_Transportadora_Valor_Frete_Terceiro.fieldByName(QStringLiteral("ID_Terceiro"))->setAsInteger(procura.ID_Terceiro_Selecionado);
    edtRazao_Social->setText(procura.Razao_Social_Terceiro_Selecionado);
}

// The descriptions of the freight-table row, which the inputs fix for the window's life.
void TfrmPG_Transportadora_Valor_Frete_Terceiro::Mostrar_Linha_de_Frete()
{
    // One query serves two boxes, and the positions follow its select list: 0 is the name, 1 the
    // CNPJ. Reordering the columns would swap the boxes.
    const Vetor_Dinamico_Padrao transportadora = Select_Generico_Linha_Geral(
        QStringLiteral("Select Nome_Razao_Transportadora, CNPJ_CPF_Transportadora  From PG_Transportadora  Where ID_Transportadora = ")
        + vx::sqlNumber(ID_Transportadora_Selecionada));
    edtNome_Transportadora->setText(transportadora.value(0).trimmed());
    edtCNPJ_CPF_Transportadora->setText(Formatar_CNPJ_CPF(transportadora.value(1).trimmed()));
    edtDescricao_Tipo_Transporte->setText(Select_Generico_Valor_Geral(
        QStringLiteral("Select Descricao_Tipo_Transporte  From PG_Tipo_Transporte  Where ID_Tipo_Transporte = ")
        + vx::sqlNumber(ID_Tipo_Transporte_Selecionado)));
    edtDescr_Tipo_Operacao_Transporte->setText(Select_Generico_Valor_Geral(
        QStringLiteral("Select Descr_Tipo_Operacao_Transporte  From PG_Tipo_Operacao_Transporte  Where ID_Tipo_Operacao_Transporte = ")
        + vx::sqlNumber(ID_Tipo_Operacao_Transporte_Selecionada)));
    edtDescricao_SubGrupo_Produto->setText(Select_Generico_Valor_Geral(
        QStringLiteral("Select Descricao_SubGrupo_Produto  From CE_SubGrupo_Produto  Where ID_SubGrupo_Produto = ")
        + vx::sqlNumber(ID_SubGrupo_Produto_Selecionado)));
    edtDescricao_Tipo_Caminhao->setText(Select_Generico_Valor_Geral(
        QStringLiteral("Select Descricao_Tipo_Caminhao  From PG_Tipo_Caminhao  Where ID_Tipo_Caminhao = ")
        + vx::sqlNumber(ID_Tipo_Caminhao_Selecionado)));
    // A municipality is identified here by country, state and number together, and the state is
    // joined by country as well as by code. The three names come from a single row, so if one key
    // of the three matches nothing, the query finds no state or country name either.
    const Vetor_Dinamico_Padrao local = Select_Generico_Linha_Geral(
        QStringLiteral("Select A.Nome_Municipio, B.Nome_Estado, C.Nome_Pais  From PG_Municipio A, PG_Estado B, PG_Pais C  Where B.ID_Pais = A.ID_Pais "
                       "   and B.Codigo_Estado = A.Codigo_Estado    and C.ID_Pais = A.ID_Pais    and A.ID_Pais = ")
        + vx::sqlNumber(ID_Pais_Selecionado) + QStringLiteral("   and A.Codigo_Estado = ") + vx::sqlNumber(Codigo_Estado_Selecionado)
        + QStringLiteral("   and A.ID_Municipio = ") + vx::sqlNumber(ID_Municipio_Selecionado));
    edtNome_Municipio->setText(local.value(0));
    edtNome_Estado->setText(local.value(1));
    edtNome_Pais->setText(local.value(2));
}

void registerWindows_UfrmPG_Transportadora_Valor_Frete_Terceiro()
{
    // A caller that opens the window by this name holds a plain QWidget, and the properties read
    // in FormShow let it pass the keys without knowing the class.
    vx::registerWindow<TfrmPG_Transportadora_Valor_Frete_Terceiro>(QStringLiteral("TfrmPG_Transportadora_Valor_Frete_Terceiro"));
}
