/*
 * Maintains the freight prices of carriers on top of the shared register window, which supplies
 * the browse, insert, edit and confirm cycle. FormShow lists the rows of the carrier given by the
 * caller, and the filter button can replace that list with the result of a search. The dataset
 * holds only codes, so the names of the carrier and the location sit in plain read-only boxes that
 * are refilled when the current row changes. The price controls are opened by insert or edit and
 * closed again by cancel or a successful confirm. Confirm first checks that one kind of cost was
 * given.
 */
#include "client/registers/UfrmPG_Transportadora_Valor_Frete.h"

#include "client/registers/Frete.h"
#include "client/registers/UfrmPG_Transportadora_Valor_Frete_Terceiro.h"
#include "client/registers/UfrmProcura_PG_Transportadora_Valor_Frete.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Ends just before the number, so a carrier id must be appended: 0 in the constructor, the
// window's carrier in FormShow.
const QString kSentenca_Valor_Frete = QStringLiteral("Select *  From PG_Transportadora_Valor_Frete  Where ID_Transportadora = ");

// Adds a read-only box beside a code field. It is not bound to the dataset, so whoever changes the
// code must also refresh the text.
QLineEdit *Nome_Valor_Frete(vx::FieldForm &linha, const char *nome)
{
    return Somente_Leitura_Frete(linha.layout().add(QString::fromLatin1(nome), new QLineEdit));
}

// An empty cost counts as 0.
vx::Decimal Custo_Valor_Frete(const vx::ClientDataSet &ds, const char *campo)
{
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(campo));
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

} // namespace

TfrmPG_Transportadora_Valor_Frete::TfrmPG_Transportadora_Valor_Frete(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Transportadora_Valor_Frete"));
    setWindowTitle(QStringLiteral("Valores de Frete por Transportadora"));
    // The lists are opened before the form is built because the lookups below are given these
    // datasets as their source.
    Abrir_Listas_Frete(cdsPG_Tipo_Transporte, cdsPG_Tipo_Operacao_Transporte, cdsCE_SubGrupo_Produto);
    Abrir_Tabela(cdsPG_Tipo_Caminhao, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Caminhao"),
                 QStringLiteral("Select *  From PG_Tipo_Caminhao "));

    auto form = Formulario(cdsPG_Transportadora_Valor_Frete);
    auto transportadora = form.row();
    // Read-only, so the id changes through the search button or the new-record handler, not by
    // typing.
    transportadora.edit({"ID_Transportadora", "Transportadora", vx::FieldType::Integer})->setReadOnly(true);
    edtNome_Transportadora = Nome_Valor_Frete(transportadora, "edtNome_Transportadora");
    edtCNPJ_CPF_Transportadora = Nome_Valor_Frete(transportadora, "edtCNPJ_CPF_Transportadora");
    btnProcura_Transportadora = transportadora.layout().button(QStringLiteral("btnProcura_Transportadora"), QStringLiteral("..."),
                                                               [this] { btnProcura_TransportadoraClick(); });
    dblkpID_Tipo_Transporte = form.lookup({"ID_Tipo_Transporte", "Tipo de Transporte", vx::FieldType::Integer, 0, vx::Required},
                                          cdsPG_Tipo_Transporte, QStringLiteral("ID_Tipo_Transporte"),
                                          QStringLiteral("Descricao_Tipo_Transporte"));
    dblkpID_Tipo_Operacao_Transporte =
        form.lookup({"ID_Tipo_Operacao_Transporte", "Tipo de Operação", vx::FieldType::Integer, 0, vx::Required},
                    cdsPG_Tipo_Operacao_Transporte, QStringLiteral("ID_Tipo_Operacao_Transporte"),
                    QStringLiteral("Descr_Tipo_Operacao_Transporte"));
    dblkpID_SubGrupo_Produto = form.lookup({"ID_SubGrupo_Produto", "SubGrupo de Produto", vx::FieldType::Integer, 0, vx::Required},
                                           cdsCE_SubGrupo_Produto, QStringLiteral("ID_SubGrupo_Produto"),
                                           QStringLiteral("Descricao_SubGrupo_Produto"));
    // Filled only through the municipality search.
    auto localidade = form.group(QStringLiteral("gbLocalidade"), QStringLiteral("Localidade"));
    auto municipio = localidade.row();
    municipio.edit({"ID_Municipio", "Município", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    edtNome_Municipio = Nome_Valor_Frete(municipio, "edtNome_Municipio");
    btnProcura_Municipio =
        municipio.layout().button(QStringLiteral("btnProcura_Municipio"), QStringLiteral("..."), [this] { btnProcura_MunicipioClick(); });
    auto estado = localidade.row();
    estado.edit({"Codigo_Estado", "Estado", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    edtNome_Estado = Nome_Valor_Frete(estado, "edtNome_Estado");
    estado.edit({"ID_Pais", "País", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    edtNome_Pais = Nome_Valor_Frete(estado, "edtNome_Pais");
    dblkpID_Tipo_Caminhao = form.lookup({"ID_Tipo_Caminhao", "Tipo de Caminhão", vx::FieldType::Integer, 0, vx::Required},
                                        cdsPG_Tipo_Caminhao, QStringLiteral("ID_Tipo_Caminhao"), QStringLiteral("Descricao_Tipo_Caminhao"));
    // Priced per ton or per trip, never both.
    auto custos = form.row();
    dbcalcCusto_Unitario_por_Tonelada = custos.calc({"Custo_Unitario_por_Tonelada", "Custo Unitário por Tonelada", vx::FieldType::BCD});
    QLabel *ou = custos.layout().label(QStringLiteral("lblOU"), QStringLiteral("OU"));
    QFont negrito = ou->font();
    negrito.setBold(true);
    ou->setFont(negrito);
    dbcalcCusto_Total_por_Viagem = custos.calc({"Custo_Total_por_Viagem", "Custo Total por Viagem", vx::FieldType::BCD});
    for (const char *nome : {"Custo_Unitario_por_Tonelada", "Custo_Total_por_Viagem"}) {
        // Runs after both calc calls, which declare the fields in the dataset; fieldByName relies
        // on that.
        vx::Field *f = cdsPG_Transportadora_Valor_Frete.fieldByName(QString::fromLatin1(nome));
        f->setPrecision(18, 2);
        f->setDisplayFormat(QStringLiteral("###,###,##,0.00"));
    }
    // Hidden fields: they get no visible control, but must be declared so that onNewRecord can
    // fill them.
    form.field({"ID_Resp_Inclusao_Alteracao", "Responsável", vx::FieldType::Integer, 0, vx::Hidden});
    form.field({"Data_Inclusao_Alteracao", "Data Inclusão/Alteração", vx::FieldType::DateTime, 0, vx::Hidden});
    btnValores_Especificos_Terceiro = form.layout().button(QStringLiteral("btnValores_Especificos_Terceiro"),
                                                           QStringLiteral("Valores Específicos por Terceiro"),
                                                           [this] { btnValores_Especificos_TerceiroClick(); });
    form.stretch();

    // Gives a new row its carrier, the current user and the time. When the window was opened
    // without a carrier this writes 0, and the user has to pick one with the search button.
    cdsPG_Transportadora_Valor_Frete.onNewRecord = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Transportadora"))->setAsInteger(ID_Transportadora);
        ds.fieldByName(QStringLiteral("ID_Resp_Inclusao_Alteracao"))->setAsInteger(frmMain->Entidade_Atual);
        ds.fieldByName(QStringLiteral("Data_Inclusao_Alteracao"))->setAsDateTime(vx::now());
    };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    Habilitar_Valores(false);

    // Opened last, when the fields and handlers exist. Carrier 0 keeps the list empty until
    // FormShow knows the real carrier.
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Transportadora_Valor_Frete"), kSentenca_Valor_Frete + QStringLiteral("0"));
}

void TfrmPG_Transportadora_Valor_Frete::FormShow()
{
    // The property must be taken before the select is built: with carrier 7 the text ends in "=
    // 7". The list is then reopened with it, before the base FormShow runs.
    vx::takeProperty(this, "ID_Transportadora", ID_Transportadora);
    Sentenca_SQL_Padrao = kSentenca_Valor_Frete + vx::sqlNumber(ID_Transportadora);
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsPG_Transportadora_Valor_Frete, Sentenca_SQL_Atual);
    TfrmPadraoCadastro::FormShow();
}

void TfrmPG_Transportadora_Valor_Frete::btnFiltrarClick()
{
    TfrmProcura_PG_Transportadora_Valor_Frete procura(this);
    vx::showModal(procura);
    // An empty select means the search was left without a result, so the present list stays as it
    // is.
    if (procura.Sentenca_SQL.trimmed().isEmpty())
        return;
    // Only the current select is replaced; Sentenca_SQL_Padrao keeps the carrier's own list.
    Sentenca_SQL_Atual = procura.Sentenca_SQL;
    Reabrir_Tabela(cdsPG_Transportadora_Valor_Frete, Sentenca_SQL_Atual);
    Atualizar_Exibicao();
}

void TfrmPG_Transportadora_Valor_Frete::btnIncluirClick()
{
    // A new row belongs to the window's carrier, if it was opened for one.
    Mostrar_Transportadora(ID_Transportadora);
    TfrmPadraoCadastro::btnIncluirClick();
    // The base click may not have started an insert, so the state is tested before the controls
    // are opened.
    if (Editando())
        Habilitar_Valores(true);
}

void TfrmPG_Transportadora_Valor_Frete::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Editando())
        return;
    // A row without a carrier must be given one first.
    if (cdsPG_Transportadora_Valor_Frete.fieldByName(QStringLiteral("ID_Transportadora"))->asInteger() <= 0)
        btnProcura_Transportadora->setEnabled(true);
    else
        Habilitar_Valores(true);
}

void TfrmPG_Transportadora_Valor_Frete::btnconfirmarClick()
{
    // The value in the focused control has to reach the dataset before the costs are read,
    // otherwise the rule below would test the old ones. A failure there ends the confirm.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    const vx::Decimal tonelada = Custo_Valor_Frete(cdsPG_Transportadora_Valor_Frete, "Custo_Unitario_por_Tonelada");
    const vx::Decimal viagem = Custo_Valor_Frete(cdsPG_Transportadora_Valor_Frete, "Custo_Total_por_Viagem");
    // The two tests together let one positive cost through: 50 per ton with an empty trip cost
    // passes, 50 with 900 is refused here, and two empty costs are refused by the next test.
    if (tonelada > 0 && viagem > 0) {
        vx::information(QStringLiteral("Não é permitido informar o Custo Total por Viagem se já foi informado o Custo Unitário por Tonelada!!!"));
        return;
    }
    if (tonelada <= 0 && viagem <= 0) {
        vx::information(QStringLiteral("É obrigatório informar o Custo Unitário por Tonelada ou o Custo Total por Viagem!!!"));
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the controls stay open, so the user can correct the row and confirm
    // again.
    if (Atualizacao_OK)
        Habilitar_Valores(false);
}

void TfrmPG_Transportadora_Valor_Frete::btnCancelarClick()
{
    Habilitar_Valores(false);
    TfrmPadraoCadastro::btnCancelarClick();
}

void TfrmPG_Transportadora_Valor_Frete::Ds_padraoDataChange(vx::Field *Field)
{
    TfrmPadraoCadastro::Ds_padraoDataChange(Field);
    // A null field means the row as a whole changed. Changes to a single field are skipped, so
    // typing a cost does not run the name queries again.
    if (!Field)
        Atualizar_Exibicao();
}

void TfrmPG_Transportadora_Valor_Frete::btnProcura_TransportadoraClick()
{
    if (!Editando())
        return;
    int transportadora = 0;
    // The search fills the two boxes itself; the id is written only when it reports a choice.
    if (Escolher_Transportadora_Frete(this, transportadora, edtNome_Transportadora, edtCNPJ_CPF_Transportadora))
        cdsPG_Transportadora_Valor_Frete.fieldByName(QStringLiteral("ID_Transportadora"))->setAsInteger(transportadora);
}

void TfrmPG_Transportadora_Valor_Frete::btnProcura_MunicipioClick()
{
    if (!Editando())
        return;
    const auto municipio = Escolher_Municipio_Frete(this, edtNome_Municipio, edtNome_Estado, edtNome_Pais);
    if (!municipio)
        return;
    vx::ClientDataSet &ds = cdsPG_Transportadora_Valor_Frete;
    // The three codes are written together because the name query in Atualizar_Exibicao joins on
    // all of them; a municipality code alone would not find its row.
    ds.fieldByName(QStringLiteral("ID_Pais"))->setAsInteger(municipio->ID_Pais);
    ds.fieldByName(QStringLiteral("Codigo_Estado"))->setAsInteger(municipio->Codigo_Estado);
    ds.fieldByName(QStringLiteral("ID_Municipio"))->setAsInteger(municipio->ID_Municipio);
}

void TfrmPG_Transportadora_Valor_Frete::btnValores_Especificos_TerceiroClick()
{
    vx::ClientDataSet &ds = cdsPG_Transportadora_Valor_Frete;
    if (!ds.active() || ds.isEmpty())
        return;
    auto chave = [&](const char *campo) { return int(ds.fieldByName(QString::fromLatin1(campo))->asInteger()); };
    // The third-party window receives the eight codes that identify the current price row, copied
    // before it is shown. The costs are not passed.
    TfrmPG_Transportadora_Valor_Frete_Terceiro valores(this);
    valores.ID_Transportadora_Selecionada = chave("ID_Transportadora");
    valores.ID_Tipo_Transporte_Selecionado = chave("ID_Tipo_Transporte");
    valores.ID_Tipo_Operacao_Transporte_Selecionada = chave("ID_Tipo_Operacao_Transporte");
    valores.ID_SubGrupo_Produto_Selecionado = chave("ID_SubGrupo_Produto");
    valores.ID_Pais_Selecionado = chave("ID_Pais");
    valores.Codigo_Estado_Selecionado = chave("Codigo_Estado");
    valores.ID_Municipio_Selecionado = chave("ID_Municipio");
    valores.ID_Tipo_Caminhao_Selecionado = chave("ID_Tipo_Caminhao");
    vx::showModal(valores);
}

void TfrmPG_Transportadora_Valor_Frete::Habilitar_Valores(bool Habilitar)
{
    // The municipality search is not in this list: its button stays enabled and its click handler
    // does the refusing outside an edit.
    for (QWidget *c : std::initializer_list<QWidget *>{btnProcura_Transportadora, dblkpID_Tipo_Transporte, dblkpID_Tipo_Operacao_Transporte,
                                                       dblkpID_SubGrupo_Produto, dblkpID_Tipo_Caminhao, dbcalcCusto_Unitario_por_Tonelada,
                                                       dbcalcCusto_Total_por_Viagem})
        c->setEnabled(Habilitar);
}

void TfrmPG_Transportadora_Valor_Frete::Mostrar_Transportadora(qint64 Transportadora)
{
    // Without a carrier the boxes are emptied and no query runs, which also removes the name left
    // from the row seen before.
    if (Transportadora <= 0) {
        edtNome_Transportadora->clear();
        edtCNPJ_CPF_Transportadora->clear();
        return;
    }
    const QString id = vx::sqlNumber(Transportadora);
    edtNome_Transportadora->setText(
        Select_Generico_Valor_Geral(QStringLiteral("Select Nome_Razao_Transportadora  From PG_Transportadora  Where ID_Transportadora = ") + id)
            .trimmed());
    edtCNPJ_CPF_Transportadora->setText(Formatar_CNPJ_CPF(
        Select_Generico_Valor_Geral(QStringLiteral("Select CNPJ_CPF_Transportadora  From PG_Transportadora  Where ID_Transportadora = ") + id)
            .trimmed()));
}

void TfrmPG_Transportadora_Valor_Frete::Atualizar_Exibicao()
{
    vx::ClientDataSet &ds = cdsPG_Transportadora_Valor_Frete;
    const bool registro = ds.active() && !ds.isEmpty();
    // With the dataset closed or empty each code reads as 0, so no field is touched without a
    // current row.
    auto codigo = [&](const char *campo) { return registro ? ds.fieldByName(QString::fromLatin1(campo))->asInteger() : qint64(0); };
    // During an insert or edit the carrier boxes are left alone, since they may show a carrier
    // just chosen in the search. While browsing, the window's carrier comes first and the row's
    // own is used when there is none.
    if (!Editando())
        Mostrar_Transportadora(ID_Transportadora > 0 ? qint64(ID_Transportadora) : codigo("ID_Transportadora"));
    // One query brings the three names, in the order country, state, municipality, which the
    // indexes 0, 1 and 2 below depend on. It is an inner join, so if one code has no match no
    // names are found at all.
    const Vetor_Dinamico_Padrao nomes = Select_Generico_Linha_Geral(
        QStringLiteral("Select A.Nome_Pais, B.Nome_Estado, C.Nome_Municipio  From PG_Pais A, PG_Estado B, PG_Municipio C  Where A.ID_Pais = ")
        + vx::sqlNumber(codigo("ID_Pais")) + QStringLiteral("   and B.ID_Pais = A.ID_Pais ") + QStringLiteral("   and B.Codigo_Estado = ")
        + vx::sqlNumber(codigo("Codigo_Estado")) + QStringLiteral("   and C.ID_Pais = A.ID_Pais ")
        + QStringLiteral("   and C.Codigo_Estado = B.Codigo_Estado ") + QStringLiteral("   and C.ID_Municipio = ")
        + vx::sqlNumber(codigo("ID_Municipio")));
    edtNome_Pais->setText(nomes.value(0));
    edtNome_Estado->setText(nomes.value(1));
    edtNome_Municipio->setText(nomes.value(2));
    // The third-party prices hang on a price row, so the button needs one.
    btnValores_Especificos_Terceiro->setEnabled(registro);
}

void registerWindows_UfrmPG_Transportadora_Valor_Frete()
{
    // Registered under the class name as text, which callers must use exactly.
    vx::registerWindow<TfrmPG_Transportadora_Valor_Frete>(QStringLiteral("TfrmPG_Transportadora_Valor_Frete"));
}
