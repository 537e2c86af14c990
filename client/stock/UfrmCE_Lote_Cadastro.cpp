/*
 * Shows the lots a query returns and lets permitted users correct them, rebuilding the lot's
 * description as its product, dimensions or coating change. On the first show, FormActivate takes
 * the opener's query or runs the lot search, reopens cdsCE_Lote_Cadastro with it and calls
 * Atualizar_Exibicao, which fills the unbound boxes with names read from the server.
 * btnAlterarClick unlocks controls by permission, and field changes then run
 * Montar_Descricao_Lote. btnconfirmarClick checks the record, rebuilds the description and lets
 * the base class save; the rebuild must precede the tolerance check, because it loads the product
 * dimensions compared there.
 */
#include "client/stock/UfrmCE_Lote_Cadastro.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Acoes_Lote.h"
#include "client/stock/Grupos_Produto.h"
#include "client/stock/Saldos_em_Estoque.h"
#include "client/stock/Tolerancias_Lote.h"
#include "client/stock/UfrmCE_Procura_Produto.h"
#include "client/stock/UfrmProcura_CE_Lote.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/DecimalKey.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowFit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace CadastroLote {

// Column stem and caption of each dimension. The stem plus "_Lote" names the field and "edt" plus
// the stem names the box, so index 2 gives Comprimento_Lote and edtComprimento. The order is a
// contract: the values are passed by position to Montar_Descricao_Produto and
// Validar_Medidas_do_Produto, and the product query in btnProcura_ProdutoClick lists its columns
// the same way.
const char *const kMedidas[TfrmCE_Lote_Cadastro::Quantidade_Dimensoes][2] = {
    {"Espessura", "Espessura"}, {"Largura", "Largura"}, {"Comprimento", "Comprimento"}, {"Base", "Base"},
    {"Aba", "Aba"},             {"Abinha", "Abinha"},   {"Diametro", "Diâmetro"},
};

// Gives the dataset its columns without rows, as long as no company is numbered 0. It serves both
// the first open and a search that ended without a query.
QString sentencaListaVazia() { return QStringLiteral("Select *  From CE_Lote  Where ID_Empresa = 0"); }

// A decimal of a generic select's reply (decimal comma); empty or not a number reads as 0.
vx::Decimal decimal(const QString &texto) { return vx::replyDecimal(texto.trimmed()).value_or(vx::Decimal()); }

// The whole-number counterpart: empty or unreadable text becomes 0, which the callers treat as
// "none".
int inteiro(const QString &texto) { return int(vx::replyInt(texto.trimmed()).value_or(0)); }

// These boxes are not bound to the dataset. Code has to set their text, so they go stale unless
// Atualizar_Exibicao runs after the row changes.
QLineEdit *somenteLeitura(vx::FormBuilder &linha, const QString &legenda, const QString &nome)
{
    auto *edit = linha.field<QLineEdit>(legenda, nome);
    edit->setReadOnly(true);
    return edit;
}

} // namespace CadastroLote


// Builds in dependency order: lookup tables, toolbar, fields, the controls bound to those fields,
// the change handlers, and last the open of the main table.
TfrmCE_Lote_Cadastro::TfrmCE_Lote_Cadastro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCE_Lote_Cadastro"));
    setWindowTitle(QStringLiteral("Cadastro de Lotes"));
    const QString empresa = QString::number(frmMain->Empresa_Atual);
    Abrir_Tabela(cdsCE_Tipo_Lote, QStringLiteral("SCE"), QStringLiteral("dspCE_Tipo_Lote"), QStringLiteral("Select *  From CE_Tipo_Lote "));
    Abrir_Tabela(cdsCQ_Tipo_Revestimento, QStringLiteral("SVD"), QStringLiteral("dspPV_CQ_Tipo_Revestimento"),
                 QStringLiteral("Select Cod_Tipo_Revestimento  From CQ_Tipo_Revestimento  Where ID_Empresa = ") + empresa);
    Abrir_Tabela(cdsPG_Origem_Compra, QStringLiteral("Geral"), QStringLiteral("dspPG_Origem_Compra"),
                 QStringLiteral("Select * From PG_Origem_Compra "));
    Abrir_Tabela(cdsCE_Tipo_Protetivo, QStringLiteral("SCE"), QStringLiteral("dspCE_Tipo_Protetivo"),
                 QStringLiteral("Select *   From CE_Tipo_Protetivo"));

    // ---- Toolbar: the base insert and delete stay reachable by their keys only ----
    btnIncluir->hide();
    btnExcluir->hide();
    // The cast is unchecked: it relies on the base class having given this toolbar a QHBoxLayout,
    // so another layout type there would break it.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnRastreamento_Qualidade = bar.button(QStringLiteral("btnRastreamento_Qualidade"), QStringLiteral("rastreamento_qualidade"),
                                           QStringLiteral("Rastreamento Qualidade"), [this] { btnRastreamento_QualidadeClick(); });
    btnRastreamento = bar.button(QStringLiteral("btnRastreamento"), QStringLiteral("rastreamento"), QStringLiteral("Rastreamento"),
                                 [this] { btnRastreamentoClick(); });
    btnMovimento = bar.button(QStringLiteral("btnMovimento"), QStringLiteral("movimento"), QStringLiteral("Movimento"),
                              [this] { btnMovimentoClick(); });
    btnCertificado_de_Qualidade = bar.button(QStringLiteral("btnCertificado_de_Qualidade"), QStringLiteral("certificado"),
                                             QStringLiteral("Certificado de Qualidade"), [this] { btnCertificado_de_QualidadeClick(); });
    btnCE_Lote_Reserva = bar.button(QStringLiteral("btnCE_Lote_Reserva"), QStringLiteral("reserva"),
                                    QStringLiteral("Consulta Reserva de Lotes"), [this] { btnCE_Lote_ReservaClick(); });
    btnLote_Comprimento = bar.button(QStringLiteral("btnLote_Comprimento"), QStringLiteral("comprimento"),
                                     QStringLiteral("Lote Comprimento"), [this] { btnLote_ComprimentoClick(); });

    // ---- Fields, in the record's order ----
    using vx::FieldType;
    auto form = Formulario(cdsCE_Lote_Cadastro);
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Hidden});
    form.field({"Serie_Lote", "Série", FieldType::FixedString, 1});
    form.field({"ID_Lote", "Lote", FieldType::Integer});
    vx::Field *tipoLote = form.field({"ID_Tipo_Lote", "Tipo de Lote", FieldType::Integer});
    vx::Field *descricao = form.field({"Descricao_Lote", "Descrição", FieldType::String});
    vx::Field *complemento = form.field({"Descr_Compl_Lote", "Descrição Complementar", FieldType::String, 50});
    form.field({"ID_Produto_Inicial", "Produto Inicial", FieldType::Integer});
    form.field({"ID_Produto", "Produto", FieldType::Integer});
    // Kept by index because the fields are needed twice more: to bind the boxes of the dimensions
    // group and to attach the handler that rebuilds the description.
    std::array<vx::Field *, Quantidade_Dimensoes> medidas{};
    for (int i = 0; i < Quantidade_Dimensoes; ++i) {
        medidas[std::size_t(i)] = form.field({QString::fromLatin1(CadastroLote::kMedidas[i][0]) + QStringLiteral("_Lote"),
                                              QString::fromUtf8(CadastroLote::kMedidas[i][1]), FieldType::BCD, 2});
        medidas[std::size_t(i)]->setDisplayFormat(QStringLiteral("####0.00"));
    }
    form.field({"ID_Qualid_Mat_Inicial", "Qualidade Inicial", FieldType::Integer});
    form.field({"ID_Qualid_Material", "Qualidade", FieldType::Integer});
    vx::Field *revestimento = form.field({"Cod_Tipo_Revestimento", "Revestimento", FieldType::String, 10});
    form.field({"ID_Operacao_Entrada", "Operação de Entrada", FieldType::Integer});
    vx::Field *certificado = form.field({"Certif_Qualid_Acompanha", "Certificado", FieldType::FixedString, 1});
    form.field({"ID_Fornecedor", "Fornecedor", FieldType::Integer});
    vx::Field *serieNF = form.field({"Serie_NF_Recebimento", "Série NF", FieldType::String, 5});
    vx::Field *numeroNF = form.field({"Nota_Fiscal_Recebimento", "Nota Fiscal", FieldType::Integer});
    vx::Field *emissaoNF = form.field({"Data_Emissao_NF_Recebimento", "Emissão NF", FieldType::DateTime});
    vx::Field *loteFornecedor = form.field({"Numero_Lote_Fornecedor", "Lote Fornecedor", FieldType::String, 30});
    vx::Field *quantidade = form.field({"Quantidade_Lote", "Quantidade", FieldType::BCD, 3});
    quantidade->setDisplayFormat(QStringLiteral("####0.000"));
    vx::Field *entrada = form.field({"Data_Entrada_Lote", "Data Entrada", FieldType::DateTime});
    form.field({"ID_Resp_Entrada_Lote", "Responsável Entrada", FieldType::Integer});
    form.field({"Proprietario_Lote", "Proprietário", FieldType::Integer});
    vx::Field *observacao = form.field({"Observacao_Lote", "Observação", FieldType::String, 300, vx::Hidden});
    vx::Field *modificacao = form.field({"Data_Modif_Lote", "Última Alteração", FieldType::DateTime});
    form.field({"ID_Resp_Modif_Lote", "Responsável Alteração", FieldType::Integer});
    vx::Field *modifQualidade = form.field({"Data_Modif_Qualid_Mat", "Alteração da Qualidade", FieldType::DateTime});
    form.field({"ID_Resp_Modif_Qualid_Mat", "Responsável Alteração Qualidade", FieldType::Integer});
    form.field({"ID_Pedido_Compra", "Pedido de Compra", FieldType::Integer});
    form.field({"ID_Pedido_Compra_Item", "Item do Pedido", FieldType::Integer});
    form.field({"ID_PT_Entrada_Saida", "Entrada do Caminhão", FieldType::Integer});
    form.field({"Primeiro_Lote_Pai_Serie_Lote", "Série do Primeiro Lote Pai", FieldType::FixedString, 1});
    form.field({"Primeiro_Lote_Pai_ID_Lote", "Primeiro Lote Pai", FieldType::Integer});
    form.field({"Custo_Unitario_Aquisicao", "Custo Unitário de Aquisição", FieldType::BCD, 2, vx::Hidden});
    form.field({"Valor_Unit_Entrada_Mat_Terceiros", "Valor Unitário de Entrada", FieldType::BCD, 2, vx::Hidden});
    // These two columns come with the query but have no field declared here; they only receive
    // captions.
    cdsCE_Lote_Cadastro.setColumnLabels({{"Serie_Lote_Pai", "Série do Lote Pai"}, {"ID_Lote_Pai", "Lote Pai"}});
    vx::Field *volume = form.field({"Volume_da_Usina_Mat_Terceiros", "Volume Corrida Usina", FieldType::String, 30});
    vx::Field *ordemCorte = form.field({"Ordem_de_Corte_Mat_Terceiros", "Ordem de Corte", FieldType::String, 20});
    vx::Field *origem = form.field({"ID_Origem_Compra", "Origem da Compra", FieldType::Integer});
    vx::Field *protetivo = form.field({"ID_Tipo_Protetivo", "Protetivo", FieldType::Integer});

    // ---- Form page ----
    auto topo = form.row();
    edtLote = CadastroLote::somenteLeitura(topo.layout(), QStringLiteral("Lote"), QStringLiteral("edtLote"));
    dbedtDescricao_Lote = topo.edit(descricao, QStringLiteral("dbedtDescricao_Lote"));
    dbedtDescricao_Lote->setReadOnly(true);

    auto produto = form.row();
    edtProduto = CadastroLote::somenteLeitura(produto.layout(), QStringLiteral("Produto"), QStringLiteral("edtProduto"));
    btnProcura_Produto = produto.layout().add<QToolButton>(QStringLiteral("btnProcura_Produto"), nullptr, QStringLiteral("Procurar Produto"));
    btnProcura_Produto->setText(QStringLiteral("..."));
    // Locked outside a correction; btnAlterarClick opens it, and confirming or cancelling closes
    // it again.
    btnProcura_Produto->setEnabled(false);
    vx::onClick(btnProcura_Produto, [this] { btnProcura_ProdutoClick(); });
    edtQualidade = CadastroLote::somenteLeitura(produto.layout(), QStringLiteral("Qualidade"), QStringLiteral("edtQualidade"));

    auto grupoMedidas = form.group(QStringLiteral("grpboxMedidas"), QStringLiteral("Dimensões"));
    auto linhaMedidas = grupoMedidas.row();
    for (int i = 0; i < Quantidade_Dimensoes; ++i) {
        edtMedidas[std::size_t(i)] = linhaMedidas.edit(medidas[std::size_t(i)], QStringLiteral("edt") + QString::fromLatin1(CadastroLote::kMedidas[i][0]));
        vx::typeDecimalWithThousandsKey(edtMedidas[std::size_t(i)]);
    }
    // Named aliases of the first three entries, for the tolerance check, which deals with
    // thickness, width and length only.
    edtEspessura = edtMedidas[0];
    edtLargura = edtMedidas[1];
    edtComprimento = edtMedidas[2];
    // The group builder was used only for its rows, so the box itself is found by object name. The
    // name must equal the one passed to form.group, since btnAlterarClick uses the pointer without
    // testing it.
    grpboxMedidas = findChild<QGroupBox *>(QStringLiteral("grpboxMedidas"));

    auto acabamento = form.row();
    dblkpCQ_Tipo_Revestimento = acabamento.lookup(revestimento, cdsCQ_Tipo_Revestimento, QStringLiteral("Cod_Tipo_Revestimento"),
                                                  QStringLiteral("Cod_Tipo_Revestimento"), QStringLiteral("dblkpCQ_Tipo_Revestimento"));
    dblkpCE_Tipo_Protetivo = acabamento.lookup(protetivo, cdsCE_Tipo_Protetivo, QStringLiteral("ID_Tipo_Protetivo"),
                                               QStringLiteral("Descricao_Tipo_Protetivo"), QStringLiteral("dblkpCE_Tipo_Protetivo"));
    dblkpPG_Origem_Compra = acabamento.lookup(origem, cdsPG_Origem_Compra, QStringLiteral("ID_Origem_Compra"),
                                              QStringLiteral("Descricao_Origem_Compra"), QStringLiteral("dblkpPG_Origem_Compra"));
    // Shown for information: Habilitar_Revestimento switches only the coating and the protective,
    // so this choice stays locked during a correction.
    dblkpPG_Origem_Compra->setEnabled(false);
    // Starts locked, because whether the choices apply depends on the product group of the lot,
    // known only once a row is loaded.
    Habilitar_Revestimento(false);

    auto grupoEntrada = form.group(QStringLiteral("grpboxEntrada"), QStringLiteral("Entrada"));
    auto entrada1 = grupoEntrada.row();
    entrada1.edit(entrada, QStringLiteral("dbedtData_Entrada_Lote"))->setReadOnly(true);
    entrada1.edit(quantidade, QStringLiteral("dbedtQuantidade_Lote"))->setReadOnly(true);
    // A starting text only; Atualizar_Exibicao replaces it with the unit of the lot's product, or
    // with nothing when there is no lot.
    lblUnidade = entrada1.layout().label(QStringLiteral("lblUnidade"), QStringLiteral("TON"));
    edtResp_Entrada_Lote = CadastroLote::somenteLeitura(entrada1.layout(), QStringLiteral("Responsável"), QStringLiteral("edtResp_Entrada_Lote"));
    edtOperacao_Entrada = CadastroLote::somenteLeitura(entrada1.layout(), QStringLiteral("Operação"), QStringLiteral("edtOperacao_Entrada"));
    auto entrada2 = grupoEntrada.row();
    entrada2.edit(serieNF, QStringLiteral("dbedtSerie_NF_Recebimento"))->setReadOnly(true);
    entrada2.edit(numeroNF, QStringLiteral("dbedtNota_Fiscal_Recebimento"))->setReadOnly(true);
    entrada2.edit(emissaoNF, QStringLiteral("dbedtData_Emissao_NF_Recebimento"))->setReadOnly(true);
    edtFornecedor = CadastroLote::somenteLeitura(entrada2.layout(), QStringLiteral("Fornecedor"), QStringLiteral("edtFornecedor"));
    auto entrada3 = grupoEntrada.row();
    edtNumero_Lote_Fornecedor = entrada3.edit(loteFornecedor, QStringLiteral("edtNumero_Lote_Fornecedor"));
    // Has its own permission, behaviour 141, tested at the start of each correction.
    edtNumero_Lote_Fornecedor->setEnabled(false);
    entrada3.yesNo(certificado, QStringLiteral("dbcbCertif_Qualid_Acompanha"))->setEnabled(false);
    entrada3.lookup(tipoLote, cdsCE_Tipo_Lote, QStringLiteral("ID_Tipo_Lote"), QStringLiteral("Descricao_Tipo_Lote"),
                    QStringLiteral("dblkpCE_Tipo_Lote"))
        ->setEnabled(false);
    dbedtOrdem_de_Corte_Materiais_Terceiros = entrada3.edit(ordemCorte, QStringLiteral("dbedtOrdem_de_Corte_Materiais_Terceiros"));
    dbedtOrdem_de_Corte_Materiais_Terceiros->setEnabled(false);
    grpboxEntrada = findChild<QGroupBox *>(QStringLiteral("grpboxEntrada"));

    auto terceiros = form.row();
    edtPropr_Lote = CadastroLote::somenteLeitura(terceiros.layout(), QStringLiteral("Proprietário"), QStringLiteral("edtPropr_Lote"));
    edtVolume_da_Usina_Mat_Terceiros = terceiros.edit(volume, QStringLiteral("edtVolume_da_Usina_Mat_Terceiros"));
    // This label and the box after it appear only when Exibir_Inspecao_Pendente finds something to
    // show.
    lblTipo_Inspecao_Qualidade = terceiros.layout().label(QStringLiteral("lblTipo_Inspecao_Qualidade"), QStringLiteral("Inspeção Pendente"));
    edtTipo_Inspecao_Qualidade = terceiros.layout().add<QLineEdit>(QStringLiteral("edtTipo_Inspecao_Qualidade"), nullptr,
                                                                   QStringLiteral("Inspeção Pendente"));
    edtTipo_Inspecao_Qualidade->setReadOnly(true);

    dbedtDescr_Compl_Lote = form.edit(complemento, QStringLiteral("dbedtDescr_Compl_Lote"));
    lblObservacao_Lote = form.layout().label(QStringLiteral("lblObservacao_Lote"), QStringLiteral("Observação"));
    // The memo is created by hand and bound to the base class's data source. Who may see it is
    // decided by Exibir_Observacao.
    dbedtObservacao_Lote = form.layout().add(QStringLiteral("dbedtObservacao_Lote"), new vx::DBMemo(&Ds_padrao, observacao->fieldName()),
                                             QStringLiteral("Observação"));

    auto transporte = form.group(QStringLiteral("grpTransporte"), QStringLiteral("Transporte")).row();
    edtCaminhao = CadastroLote::somenteLeitura(transporte.layout(), QStringLiteral("Caminhão"), QStringLiteral("edtCaminhao"));
    edtEntrada_Caminhao = CadastroLote::somenteLeitura(transporte.layout(), QStringLiteral("Entrada"), QStringLiteral("edtEntrada_Caminhao"));
    edtSaida_Caminhao = CadastroLote::somenteLeitura(transporte.layout(), QStringLiteral("Saída"), QStringLiteral("edtSaida_Caminhao"));

    auto carimbos = form.row();
    carimbos.edit(modificacao, QStringLiteral("dbedtData_Modif_Lote"))->setReadOnly(true);
    edtResp_Modif_Lote = CadastroLote::somenteLeitura(carimbos.layout(), QStringLiteral("Por"), QStringLiteral("edtResp_Modif_Lote"));
    carimbos.edit(modifQualidade, QStringLiteral("dbedtData_Modif_Qualid_Mat"))->setReadOnly(true);
    edtResp_Modif_Qualid_Mat = CadastroLote::somenteLeitura(carimbos.layout(), QStringLiteral("Por"), QStringLiteral("edtResp_Modif_Qualid_Mat"));
    form.stretch();

    // A change of a dimension, the coating, the purchase origin or the protective while the
    // lot is being corrected rebuilds the description at once.
    std::vector<vx::Field *> descritivos(medidas.begin(), medidas.end());
    // Seven dimensions plus these three make the ten fields whose change alters the description.
    // The complementary text is not among them: it enters at the next rebuild, at the latest on
    // confirmation.
    descritivos.insert(descritivos.end(), {revestimento, origem, protetivo});
    for (vx::Field *f : descritivos)
        f->onChange = [this](vx::Field &) {
            // The first test keeps loading or browsing from rewriting a stored description. The
            // second stays off while a method changes several of these fields itself, so that it
            // can do one rebuild at the end instead of one for each field.
            if (Editando() && !montando_)
                Montar_Descricao_Lote();
        };
    // The unbound boxes do not follow the cursor by themselves, so moving to another lot has to
    // refill them.
    cdsCE_Lote_Cadastro.afterScroll = [this](vx::ClientDataSet &) { Atualizar_Exibicao(); };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };

    // An open on everything grows with the years: the grid shows the first rows, the rest follow.
    Tabela_Padrao().setPacketRecords(vx::kPacketRecords);
    // Opens on no rows, because the opener's query is not known yet: it is picked up at the first
    // show, when FormActivate loads the real list.
    Abrir_Cadastro(QStringLiteral("SCE"), QStringLiteral("dspCE_Lote"), CadastroLote::sentencaListaVazia());
}

// ---- Opening ----

void TfrmCE_Lote_Cadastro::showEvent(QShowEvent *event)
{
    TfrmPadraoCadastro::showEvent(event);
    // Opened once: the windows this one opens refresh the list themselves when they close,
    // so a correction in progress is never discarded by an activation.
    if (ativado_ || event->spontaneous())
        return;
    // Set before FormActivate, which may hold a modal search open: another show event arriving
    // meanwhile finds the flag already set and does not start a second search.
    ativado_ = true;
    // Read here and not in the constructor, because an opener can set a property only on a window
    // that already exists.
    vx::takeProperty(this, "Sentenca_SQL_Informada", Sentenca_SQL_Informada);
    vx::guarded([this] { FormActivate(); });
}

void TfrmCE_Lote_Cadastro::FormActivate()
{
    vx::moveNearTop(this, 5);
    // Blank text counts as no query and leads to the search. A given query is used as it stands
    // and the user is asked nothing.
    if (Sentenca_SQL_Informada.trimmed().isEmpty()) {
        Procurar_Lotes();
        return;
    }
    Sentenca_SQL_Atual = Sentenca_SQL_Informada;
    Reabrir_Tabela(cdsCE_Lote_Cadastro, Sentenca_SQL_Atual);
    Atualizar_Exibicao();
}

void TfrmCE_Lote_Cadastro::btnFiltrarClick() { Procurar_Lotes(); }

// Serves both the first show without a query and the filter button. It replaces the current list
// whatever the outcome of the search.
void TfrmCE_Lote_Cadastro::Procurar_Lotes()
{
    TfrmProcura_CE_Lote procura(this);
    vx::showModal(procura);
    // Leaving the search without a query empties the list instead of keeping the previous one. The
    // statement is stored as the default and as the current one; the current one is what
    // Abrir_Janela_do_Lote uses to reread the list.
    Sentenca_SQL_Padrao = procura.Sentenca_SQL.trimmed().isEmpty() ? CadastroLote::sentencaListaVazia() : procura.Sentenca_SQL;
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsCE_Lote_Cadastro, Sentenca_SQL_Atual);
    Atualizar_Exibicao();
}

void TfrmCE_Lote_Cadastro::Reabrir_Mantendo_Lote(const QString &Sentenca)
{
    // The key is copied before the reopen, because the fields belong to the current row and that
    // row is replaced.
    const QString serie = Serie_Lote();
    const qint64 lote = ID_Lote();
    Reabrir_Tabela(cdsCE_Lote_Cadastro, Sentenca);
    // An empty series means there was no row to return to. The result of the search is not tested:
    // a lot that has left the list is simply not found, and the display below follows whichever
    // row is then current.
    if (!serie.isEmpty())
        cdsCE_Lote_Cadastro.locate(QStringLiteral("Serie_Lote;ID_Lote"), {vx::Value(serie), vx::Value(lote)});
    Atualizar_Exibicao();
}

// ---- Display ----

vx::Field *TfrmCE_Lote_Cadastro::Campo(const QString &nome) const { return cdsCE_Lote_Cadastro.fieldByName(nome); }

// Lets callers ask before the table is open: a closed dataset reads as 0, the value they already
// treat as "none".
int TfrmCE_Lote_Cadastro::Inteiro(const char *campo) const
{
    return cdsCE_Lote_Cadastro.active() ? int(Campo(QString::fromLatin1(campo))->asInteger()) : 0;
}

// An empty result is this class's test for "no lot": the display, the inspection query and the
// reopen all skip their work on it. It covers both a closed table and an open one without rows.
QString TfrmCE_Lote_Cadastro::Serie_Lote() const
{
    return cdsCE_Lote_Cadastro.active() && !cdsCE_Lote_Cadastro.isEmpty() ? Campo(QStringLiteral("Serie_Lote"))->asString().trimmed()
                                                                          : QString();
}

// Returns 0 in the same cases in which Serie_Lote returns an empty text, so the pair can be read
// together without testing the dataset first.
qint64 TfrmCE_Lote_Cadastro::ID_Lote() const
{
    return cdsCE_Lote_Cadastro.active() && !cdsCE_Lote_Cadastro.isEmpty() ? Campo(QStringLiteral("ID_Lote"))->asInteger() : 0;
}

// Reads the product from the current record, so in the middle of a correction it gives the group
// of the product just picked, not of the saved one. Without a product no lookup is made.
int TfrmCE_Lote_Cadastro::Grupo_do_Produto() const
{
    const int produto = Inteiro("ID_Produto");
    return produto > 0 ? Retornar_Grupo_Produto(produto) : 0;
}

// Fills the boxes from the row saved on the server, not from the fields being edited. Calling it
// in the middle of a correction would put the old product and quality names back on the screen.
void TfrmCE_Lote_Cadastro::Atualizar_Exibicao()
{
    // The positions match the columns of the query below one by one, so a column added or moved
    // there must be added or moved here. Slot 6 is null because the unit goes to a label, and slot
    // 7 is the lot code, which is composed locally instead of copied.
    QLineEdit *campos[] = {edtProduto, edtQualidade, edtOperacao_Entrada, edtFornecedor, edtResp_Entrada_Lote, edtPropr_Lote,
                           nullptr,    edtLote,      edtEntrada_Caminhao, edtSaida_Caminhao, edtCaminhao, edtResp_Modif_Lote,
                           edtResp_Modif_Qualid_Mat};
    Vetor_Dinamico_Padrao linha;
    const QString serie = Serie_Lote();
    if (!serie.isEmpty()) {
        // Outer joins throughout: a produced lot has no supplier, and a lot without one of
        // these rows still shows the others.
        const QString empresa = QString::number(frmMain->Empresa_Atual);
        linha = Select_Generico_Linha_Geral(
            QStringLiteral("Select B.Descricao_Produto, Q.Descricao_Qualidade_Material, E.Descricao_Entrada_Saida, C.Nome_Fantasia,"
                           " U.Descricao_Entidade, P.Razao_Social, B.Codigo_Unidade, A.Serie_Lote, T.Data_Entrada, T.Data_Saida,"
                           " K.Placa + ' - ' + K.Descricao_Geral, M.Descricao_Entidade, N.Descricao_Entidade"
                           "  From CE_Lote A"
                           "  Left Join CE_Produto B On B.ID_Produto = A.ID_Produto"
                           "  Left Join CQ_Qualidade_Material Q On Q.ID_Qualidade_Material = A.ID_Qualid_Material"
                           "  Left Join PG_Entrada_Saida E On E.ID_Entrada_Saida = A.ID_Operacao_Entrada and E.ID_Empresa = A.ID_Empresa"
                           "  Left Join PG_Terceiro C On C.ID_Terceiro = A.ID_Fornecedor"
                           "  Left Join CA_Entidade U On U.ID_Entidade = A.ID_Resp_Entrada_Lote"
                           "  Left Join PG_Terceiro P On P.ID_Terceiro = A.Proprietario_Lote"
                           "  Left Join PT_Entrada_Saida T On T.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida"
                           "  Left Join PG_Caminhao K On K.ID_Caminhao = T.ID_Caminhao and K.ID_Empresa = %1"
                           "  Left Join CA_Entidade M On M.ID_Entidade = A.ID_Resp_Modif_Lote"
                           "  Left Join CA_Entidade N On N.ID_Entidade = A.ID_Resp_Modif_Qualid_Mat"
                           " Where A.ID_Empresa = %1 and A.Serie_Lote = %2 and A.ID_Lote = %3")
                .arg(empresa, vx::sqlText(serie), vx::sqlNumber(ID_Lote())));
    }
    // Without a lot, or when the server returns no row, the reply is shorter than the 13 slots;
    // every box is then blanked so that nothing of the previous lot remains.
    const bool comLinha = linha.size() >= int(std::size(campos));
    // Slot 7 joins the series to the number padded to six digits: series A and lot 123 give
    // A000123. A longer number is not cut, so 1234567 gives A1234567.
    for (std::size_t i = 0; i < std::size(campos); ++i) {
        const QString valor = comLinha ? linha.at(int(i)).trimmed() : QString();
        if (i == 6)
            lblUnidade->setText(valor);
        else if (i == 7)
            // The series and the number as kept, never re-read from a fixed-width text.
            edtLote->setText(comLinha ? serie + QString::number(ID_Lote()).rightJustified(6, QLatin1Char('0')) : QString());
        else
            campos[i]->setText(valor);
    }
    Exibir_Observacao();
    Exibir_Inspecao_Pendente();
    btnRastreamento_Qualidade->setEnabled(!cdsCE_Lote_Cadastro.isEmpty());
    btnCertificado_de_Qualidade->setEnabled(!cdsCE_Lote_Cadastro.isEmpty());
    btnMovimento->setEnabled(ID_Lote() > 0);
}

// The note is hidden from sales representatives unless their entity group is 3. A representative
// in group 5 does not see it, one in group 3 does, and a user tied to no representative sees it
// whatever the group.
void TfrmCE_Lote_Cadastro::Exibir_Observacao()
{
    // A user without a matching group row yields an empty reply, which reads as 0 and therefore
    // does not count as group 3.
    const int grupo = CadastroLote::inteiro(Select_Generico_Valor_SCE(
        QStringLiteral("Select IsNull(A.ID_Grupo_Entidade, 0)  From CA_Grupo_Entidade A, CA_Entidade B"
                       " Where B.ID_Entidade = %1 and A.ID_Grupo_Entidade = B.ID_Grupo_Entidade")
            .arg(frmMain->Entidade_Atual)));
    // Either sign is enough: the user's own representative number, or a list of representatives
    // linked to the user that is not blank.
    const bool representante =
        frmMain->ID_Representante_Atual > 0 || !frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty();
    const bool visivel = grupo == 3 || !representante;
    lblObservacao_Lote->setVisible(visivel);
    dbedtObservacao_Lote->setVisible(visivel);
}

// Looks for an inspection of this lot with status 1 and shows its type. Without a lot, an
// inspection in that status or a matching type row, the text stays empty and both label and box
// disappear.
void TfrmCE_Lote_Cadastro::Exibir_Inspecao_Pendente()
{
    QString tipo;
    if (const QString serie = Serie_Lote(); !serie.isEmpty())
        tipo = Select_Generico_Valor_SCE(QStringLiteral("Select B.Descricao_Tipo_Inspecao  From CQ_Inspecao A, CQ_Tipo_Inspecao B"
                                                        " Where A.ID_Empresa = %1 and A.Serie_Lote = %2 and A.ID_Lote = %3"
                                                        " and A.ID_Status_Inspecao = 1 and B.ID_Tipo_Inspecao = A.ID_Tipo_Inspecao")
                                             .arg(QString::number(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(ID_Lote())))
                   .trimmed();
    edtTipo_Inspecao_Qualidade->setText(tipo);
    lblTipo_Inspecao_Qualidade->setVisible(!tipo.isEmpty());
    edtTipo_Inspecao_Qualidade->setVisible(!tipo.isEmpty());
}

// ---- Insert and delete: only by their keys, only with behaviour 54 ----

void TfrmCE_Lote_Cadastro::btnIncluirClick()
{
    // The permission is tested here and not by disabling the button, since the button is hidden
    // and the key still leads to this handler.
    if (!frmMain->Verificar_Comportamento_Entidade(54, false)) {
        vx::information(QStringLiteral("Usuário não tem permissão para efetuar inclusões!"));
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
}

void TfrmCE_Lote_Cadastro::btnExcluirClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(54, false)) {
        vx::information(QStringLiteral("Usuário não tem permissão para exclusões!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
}

// ---- Correction ----

void TfrmCE_Lote_Cadastro::Habilitar_Revestimento(bool sim)
{
    // Both switch together because btnconfirmarClick demands both for a coated product.
    dblkpCQ_Tipo_Revestimento->setEnabled(sim);
    dblkpCE_Tipo_Protetivo->setEnabled(sim);
}

// Behaviour 54 allows the full correction and 61 the complementary data; with neither the request
// is refused. With 54 alone the product, dimensions and volume open but the cutting order stays
// closed; with 61 alone it is the groups, the product and the volume that stay closed; with both,
// all of these open.
void TfrmCE_Lote_Cadastro::btnAlterarClick()
{
    Permite_Alteracao_Complemento = frmMain->Verificar_Comportamento_Entidade(61, false);
    const bool completa = frmMain->Verificar_Comportamento_Entidade(54, false);
    if (!completa && !Permite_Alteracao_Complemento) {
        vx::information(QStringLiteral("Usuário não tem permissão para efetuar alterações!"));
        return;
    }
    // This box sits inside the "Entrada" group, so a user limited to complementary data cannot
    // type in it even with 141: a disabled group box disables its children.
    edtNumero_Lote_Fornecedor->setEnabled(frmMain->Verificar_Comportamento_Entidade(141, false));
    TfrmPadraoCadastro::btnAlterarClick();
    // The base class may not have started the correction; in that case the controls below must
    // stay as they are.
    if (!Editando())
        return;
    btnProcura_Produto->setEnabled(true);
    dbedtOrdem_de_Corte_Materiais_Terceiros->setEnabled(Permite_Alteracao_Complemento);
    // Without 54 only the complementary data: the whole "Entrada" group (the cutting order
    // included) goes with the product, the dimensions and the volume.
    const bool somenteComplemento = Permite_Alteracao_Complemento && !completa;
    btnProcura_Produto->setEnabled(!somenteComplemento);
    grpboxEntrada->setEnabled(!somenteComplemento);
    grpboxMedidas->setEnabled(!somenteComplemento);
    edtVolume_da_Usina_Mat_Terceiros->setEnabled(!somenteComplemento);
    dbedtObservacao_Lote->setEnabled(true);
    // Depends only on the product's group, so for a coated lot these choices open even for a user
    // limited to complementary data.
    Habilitar_Revestimento(Revestido(Grupo_do_Produto()));
}

// Works in three steps: read the lot's current product, run the product search with it as a
// suggestion, then write the chosen product to the record. The description is rebuilt once, after
// all fields have their new values.
void TfrmCE_Lote_Cadastro::btnProcura_ProdutoClick()
{
    const QString empresa = QString::number(frmMain->Empresa_Atual);
    const Vetor_Dinamico_Padrao atual = Select_Generico_Linha_SPR(
        QStringLiteral("Select P.ID_Tipo_Produto, P.Espessura, P.Largura, P.Comprimento, P.Base, P.Aba, P.Abinha, P.Diametro,"
                       " P.ID_Qualidade_Material, P.Material_Decapado, Q.Descricao_Qualidade_Material, T.ID_Grupo_Produto"
                       "  From CE_Produto P"
                       "  Inner Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                       "  Left Join CQ_Qualidade_Material Q On Q.ID_Qualidade_Material = P.ID_Qualidade_Material"
                       " Where P.ID_Empresa = %1 and P.ID_Produto = %2")
            .arg(empresa, QString::number(Inteiro("ID_Produto"))));
    // A shorter reply means that the product was not found for this company. The search then opens
    // without a suggestion and with group and type free to choose.
    const bool comProduto = atual.size() >= 12;
    if (comProduto && CadastroLote::inteiro(atual.at(11)) == Grupos_Produto::kGrupoSubProdutos) {
        vx::information(QStringLiteral("Não é permitida a alteração de Produtos do Grupo Sucata!"));
        return;
    }
    // Remembered before the record changes, because it decides further down whether the quality
    // stamp is renewed.
    const int qualidadeAnterior = Inteiro("ID_Qualid_Material");

    TfrmCE_Procura_Produto procura(this);
    procura.Procura_Com_Grid = true;
    procura.Somente_Materiais_Produtivos = true;
    // With behaviour 140 the user may also search in another quality; without it the quality
    // button of the search is disabled.
    procura.Permitir_Alteracao_Qualidade = frmMain->Verificar_Comportamento_Entidade(140, false);
    procura.dblkpGrupo_Produto->setEnabled(true);
    procura.dblkpTipo_Produto->setEnabled(true);
    if (comProduto) {
        TProduto sugerido;
        sugerido.ID_Tipo_Produto = CadastroLote::inteiro(atual.at(0));
        // Pointers in the order of kMedidas, which is also the order of query columns 1 to 7:
        // index 2 reads column 3, the length, into Comprimento.
        double *dimensoes[] = {&sugerido.Espessura, &sugerido.Largura, &sugerido.Comprimento, &sugerido.Base,
                               &sugerido.Aba,       &sugerido.Abinha,  &sugerido.Diametro};
        for (int i = 0; i < Quantidade_Dimensoes; ++i)
            *dimensoes[i] = CadastroLote::decimal(atual.at(1 + i)).toDouble();
        sugerido.ID_Qualidade_Material = CadastroLote::inteiro(atual.at(8));
        sugerido.Material_Decapado = atual.at(9).trimmed();
        sugerido.Descricao_Qualidade_Material = atual.at(10).trimmed();
        procura.Produto_Sugerido = sugerido;
        // Another product of the same type.
        procura.dblkpGrupo_Produto->setEnabled(false);
        procura.dblkpTipo_Produto->setEnabled(false);
    }
    procura.btnBuscar_Qualidade->setEnabled(procura.Permitir_Alteracao_Qualidade);
    vx::showModal(procura);

    // The choice is the current row of the search's own result set, which still exists because the
    // dialog is a local of this method. A closed or empty set, or product 0, leaves the lot
    // untouched.
    vx::ClientDataSet &produtos = procura.cdsCE_Produto;
    if (!produtos.active() || produtos.isEmpty())
        return;
    const int novo = int(produtos.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
    if (novo == 0)
        return;
    // Fields can be assigned only while the dataset is in an editing state, so this comes before
    // the first assignment.
    Ds_padrao.edit();
    Campo(QStringLiteral("ID_Produto"))->setAsInteger(novo);
    // Must be set before the rebuild: for product types with an editable description,
    // Montar_Descricao_Lote takes the text from this box.
    edtProduto->setText(produtos.fieldByName(QStringLiteral("Descricao_Produto"))->asString());
    vx::Field *qualidade = Campo(QStringLiteral("ID_Qualid_Material"));
    const int qualidadeProduto = int(produtos.fieldByName(QStringLiteral("ID_Qualidade_Material"))->asInteger());
    // A product without a quality leaves the column null instead of storing 0 as if it were a
    // quality number.
    if (qualidadeProduto >= 1)
        qualidade->setAsInteger(qualidadeProduto);
    else
        qualidade->clear();
    // Date and user of the quality change are renewed only when the number really differs: going
    // from a product of quality 12 to another of quality 12 keeps the earlier stamp.
    if (Inteiro("ID_Qualid_Material") != qualidadeAnterior) {
        Campo(QStringLiteral("Data_Modif_Qualid_Mat"))->setAsDateTime(vx::now());
        Campo(QStringLiteral("ID_Resp_Modif_Qualid_Mat"))->setAsInteger(frmMain->Entidade_Atual);
    }
    // Tested on the new product, because a coating left over from the old one would otherwise stay
    // in the record and in the description of an uncoated lot.
    const bool revestido = Revestido(Retornar_Grupo_Produto(novo));
    Habilitar_Revestimento(revestido);
    if (!revestido) {
        // Each of the two clears would fire the change handler and query the server for a rebuild;
        // the flag holds them back until the single call at the end.
        montando_ = true;
        Campo(QStringLiteral("Cod_Tipo_Revestimento"))->clear();
        Campo(QStringLiteral("ID_Tipo_Protetivo"))->clear();
        montando_ = false;
    }
    Montar_Descricao_Lote();
}

// Composes the description as a base text plus a suffix of coating, protective and complement. It
// also has effects that others rely on: it refreshes the quality box, loads the product dimensions
// used by Validar_Tolerancias_do_Lote and stamps the record with the current time and user. The
// record must already be in edit.
void TfrmCE_Lote_Cadastro::Montar_Descricao_Lote()
{
    montando_ = true;
    // Lowers the flag on every way out, including an exception from one of the server queries. If
    // it stayed raised, later field changes would no longer rebuild the description.
    const struct Fim {
        bool &flag;
        ~Fim() { flag = false; }
    } fim{montando_};
    const Vetor_Dinamico_Padrao produto = Select_Generico_Linha_Geral(
        QStringLiteral("Select P.Material_Decapado, T.ID_SubGrupo_Produto, T.Descricao_Resu_Tipo_Produto, Q.Descricao_Qualidade_Material,"
                       " T.Descr_Editavel_CadProduto, P.Espessura, P.Largura, P.Comprimento"
                       "  From CE_Produto P"
                       "  Inner Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                       "  Left Join CQ_Qualidade_Material Q On Q.ID_Qualidade_Material = P.ID_Qualidade_Material"
                       " Where P.ID_Produto = %1")
            .arg(Inteiro("ID_Produto")));
    // When the product is not found, the description and the product dimensions keep their earlier
    // values, but the modification stamp below is still written.
    if (produto.size() >= 8) {
        edtQualidade->setText(produto.at(3).trimmed());
        Espessura_Prod_Atual = CadastroLote::decimal(produto.at(5));
        Largura_Prod_Atual = CadastroLote::decimal(produto.at(6));
        Comprimento_Prod_Atual = CadastroLote::decimal(produto.at(7));

        // Each part present adds itself and a space. Coating A1, protective abbreviation PF and
        // complement "teste" give " A1 PF teste"; with no part at all the suffix is a single
        // space.
        QString sufixo = QStringLiteral(" ");
        if (const QString revestimento = Campo(QStringLiteral("Cod_Tipo_Revestimento"))->asString().trimmed(); !revestimento.isEmpty())
            sufixo += revestimento + QLatin1Char(' ');
        if (const int protetivo = Inteiro("ID_Tipo_Protetivo"); protetivo > 0)
            sufixo += Retornar_Sigla_Tipo_Protetivo(protetivo).trimmed() + QLatin1Char(' ');
        // Taken from the box, not from the field, so text typed but not yet written to the record
        // is included.
        sufixo += dbedtDescr_Compl_Lote->text().trimmed();

        QString descricao;
        // "N" marks a type whose description is not edited by hand: it is composed from the type,
        // the quality and the dimensions. Any other value uses the product's own description as
        // shown on screen.
        if (produto.at(4).trimmed() == QLatin1String("N")) {
            // These are the dimensions of the lot, not of the product, so a lot that measures
            // differently from its product is described by its own measures.
            std::array<vx::Decimal, Quantidade_Dimensoes> lote;
            for (int i = 0; i < Quantidade_Dimensoes; ++i)
                lote[std::size_t(i)] = Campo(QString::fromLatin1(CadastroLote::kMedidas[i][0]) + QStringLiteral("_Lote"))->asDecimal();
            descricao = Montar_Descricao_Produto(CadastroLote::inteiro(produto.at(1)), edtQualidade->text(), produto.at(2).trimmed(), lote[0], lote[1],
                                                 lote[2], lote[3], lote[4], lote[5], lote[6], produto.at(0).trimmed(), true);
        } else {
            descricao = edtProduto->text();
        }
        // The result is cut at 80 characters from the right, so the complement suffers first: a
        // base of 70 and a suffix of 15 make 85, and the last 5 characters are lost.
        Campo(QStringLiteral("Descricao_Lote"))->setAsString((descricao + sufixo).left(80));
    }
    Campo(QStringLiteral("Data_Modif_Lote"))->setAsDateTime(vx::now());
    Campo(QStringLiteral("ID_Resp_Modif_Lote"))->setAsInteger(frmMain->Entidade_Atual);
}

// Compares the lot's fields with the product dimensions left by the last Montar_Descricao_Lote.
// Calling it without that rebuild would compare against an earlier product, or against values
// never loaded.
bool TfrmCE_Lote_Cadastro::Validar_Tolerancias_do_Lote()
{
    return Conferir_Tolerancias_Lote(Campo(QStringLiteral("Espessura_Lote"))->asDecimal(), Campo(QStringLiteral("Largura_Lote"))->asDecimal(),
                                     Campo(QStringLiteral("Comprimento_Lote"))->asDecimal(), Espessura_Prod_Atual,
                                     Largura_Prod_Atual, Comprimento_Prod_Atual, Inteiro("ID_Produto"), edtEspessura, edtLargura,
                                     edtComprimento);
}

// Warns when a lot with reserved quantity has its product, dimensions or quality changed; it does
// not stop the save. It has to run before the base class saves, while the fields still hold their
// old values next to the new ones.
void TfrmCE_Lote_Cadastro::Avisar_Reserva_Ativa()
{
    static const char *const comparados[] = {"ID_Produto",  "Espessura_Lote", "Largura_Lote",   "Comprimento_Lote",  "Base_Lote",
                                             "Aba_Lote",    "Abinha_Lote",    "Diametro_Lote",  "ID_Qualid_Material"};
    bool mudou = false;
    for (const char *nome : comparados) {
        const vx::Field *f = Campo(QString::fromLatin1(nome));
        const vx::Value antes = f->oldValue(), agora = f->value();
        // A value that appears or disappears counts as a change; null on both sides does not.
        if (antes.isNull() != agora.isNull()) {
            mudou = true;
        } else if (!antes.isNull()) {
            // Compared as numbers when both sides can be read as such, so 10.00 and 10 count as
            // equal; otherwise the texts are compared.
            const auto a = vx::Decimal::tryParse(antes.toString()), b = vx::Decimal::tryParse(agora.toString());
            mudou = a && b ? *a != *b : antes.toString() != agora.toString();
        }
        if (mudou)
            break;
    }
    if (!mudou)
        return;
    // Only the lot's key is filled in, so the balance is not narrowed to a warehouse or an owner.
    Pedido_Saldo_Lote pedido;
    pedido.Serie_Lote = Serie_Lote();
    pedido.ID_Lote = ID_Lote();
    const QString resposta = Enviar_Pedido_Saldos(Montar_Pedido_Saldo_Lote(pedido));
    // No answer means no warning, and the save goes on.
    if (resposta.trimmed().isEmpty())
        return;
    for (const Saldo_Almoxarifado &almoxarifado : Ler_Arvore_Saldos(resposta))
        for (const Saldo_Terceiro &terceiro : almoxarifado.Terceiros) {
            // The request names a single lot, so the first lot of the first product is the one to
            // look at. Both lists are tested because front() on an empty vector is undefined.
            if (terceiro.Produtos.empty() || terceiro.Produtos.front().Lotes.empty())
                continue;
            if (terceiro.Produtos.front().Lotes.front().Qtde_Reservada_Lote > vx::Decimal())
                vx::information(QStringLiteral("Alterações Efetuadas, porém o Lote selecionado possui Reserva Ativa. "
                                               "Verifique possíveis interferências no processo produtivo!!!"));
        }
}

void TfrmCE_Lote_Cadastro::btnconfirmarClick()
{
    // The checks below read fields, not boxes, so the text still being typed has to reach its
    // field first; if that fails, nothing is confirmed.
    if (!Gravar_Controle_Atual())
        return;
    // The checks below apply to corrections; in any other state the base class handles the
    // confirmation alone.
    if (!Editando()) {
        TfrmPadraoCadastro::btnconfirmarClick();
        return;
    }
    // For a coated product both choices are mandatory, and a protective number below 1 counts as
    // missing. The group is that of the product now in the record, including one just picked.
    if (Revestido(Grupo_do_Produto())
        && (Campo(QStringLiteral("Cod_Tipo_Revestimento"))->asString().trimmed().isEmpty() || Inteiro("ID_Tipo_Protetivo") < 1)) {
        vx::information(QStringLiteral("O Tipo de Revestimento e Protetivo devem ser informados para Produtos Zincados ou Galvalumes!"));
        return;
    }
    std::array<vx::Decimal, Quantidade_Dimensoes> lote;
    for (int i = 0; i < Quantidade_Dimensoes; ++i)
        lote[std::size_t(i)] = Campo(QString::fromLatin1(CadastroLote::kMedidas[i][0]) + QStringLiteral("_Lote"))->asDecimal();
    // The reply is the message to show; an empty text means that the dimensions are accepted for
    // the product.
    const QString medidas =
        Validar_Medidas_do_Produto(Inteiro("ID_Produto"), 0, lote[0], lote[1], lote[2], lote[3], lote[4], lote[5], lote[6]);
    if (!medidas.isEmpty()) {
        vx::information(medidas);
        return;
    }
    btnProcura_Produto->setEnabled(false);
    dbedtOrdem_de_Corte_Materiais_Terceiros->setEnabled(false);
    // Called even if no dimension changed: it takes in the complementary text, which has no change
    // handler, and reloads the product dimensions for the tolerance check on the next line.
    Montar_Descricao_Lote();
    if (!Validar_Tolerancias_do_Lote())
        return;
    Avisar_Reserva_Ativa();
    TfrmPadraoCadastro::btnconfirmarClick();
    // Only a successful save locks these controls again and rereads the names from the server,
    // where the new values can now be found.
    if (Atualizacao_OK) {
        Habilitar_Revestimento(false);
        edtNumero_Lote_Fornecedor->setEnabled(false);
        Atualizar_Exibicao();
    }
}

void TfrmCE_Lote_Cadastro::btnCancelarClick()
{
    // The base class cancels first; the final refresh then restores unbound boxes, such as the
    // product name, that the product search may have overwritten and that a cancel of the dataset
    // does not touch.
    TfrmPadraoCadastro::btnCancelarClick();
    btnProcura_Produto->setEnabled(false);
    Habilitar_Revestimento(false);
    dbedtOrdem_de_Corte_Materiais_Terceiros->setEnabled(false);
    edtNumero_Lote_Fornecedor->setEnabled(false);
    Atualizar_Exibicao();
}

// ---- Windows of the lot shown ----

void TfrmCE_Lote_Cadastro::Abrir_Janela_do_Lote(const std::function<void()> &abrir)
{
    // The reread that follows relies on this call returning only when the other window has closed.
    // The cursor then goes back to the same lot, using the query of the current list.
    abrir();
    // Back from the other window: the lot may have changed there; a correction in progress is kept.
    if (!Editando() && cdsCE_Lote_Cadastro.active())
        Reabrir_Mantendo_Lote(Sentenca_SQL_Atual);
}

void TfrmCE_Lote_Cadastro::btnRastreamento_QualidadeClick()
{
    // The values are read at the click and captured by copy, so the window opens for this lot
    // whatever happens to the current row afterwards.
    const int qualidade = Inteiro("ID_Qualid_Material");
    const QString serie = Serie_Lote();
    const qint64 lote = ID_Lote();
    Abrir_Janela_do_Lote([=, this] { Abrir_Rastreamento_da_Qualidade(this, qualidade, serie, lote); });
}

void TfrmCE_Lote_Cadastro::btnRastreamentoClick()
{
    const QString serie = Serie_Lote();
    const qint64 lote = ID_Lote();
    Abrir_Janela_do_Lote([=, this] { Abrir_Rastreamento_do_Lote(this, serie, lote); });
}

void TfrmCE_Lote_Cadastro::btnMovimentoClick()
{
    const QString serie = Serie_Lote();
    const qint64 lote = ID_Lote();
    Abrir_Janela_do_Lote([=, this] {
        // The lot travels as dynamic properties, which are matched by name at run time: a
        // misspelled one gives no compile error and simply does not arrive.
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmCE_Movimento"), this, [=](QWidget &w) {
            w.setProperty("ID_Empresa", frmMain->Empresa_Atual);
            w.setProperty("Serie_Lote", serie);
            w.setProperty("ID_Lote", lote);
            w.setProperty("Rastreamento_Solicitado", true);
        });
    });
}

void TfrmCE_Lote_Cadastro::btnCertificado_de_QualidadeClick()
{
    const QString serie = Serie_Lote();
    const qint64 lote = ID_Lote();
    Abrir_Janela_do_Lote([=, this] { Abrir_Certificados_do_Lote(this, serie, lote); });
}

void TfrmCE_Lote_Cadastro::btnCE_Lote_ReservaClick()
{
    // The lot alone: any warehouse and owner.
    Posicao_do_Lote posicao;
    // The series is one character wide in the record; left(1) keeps to that and leaves an empty
    // series empty.
    posicao.Serie_Lote = Serie_Lote().left(1);
    posicao.ID_Lote = ID_Lote();
    Abrir_Janela_do_Lote([=, this] { Abrir_Reservas_do_Lote_por_Representante(this, posicao); });
}

void TfrmCE_Lote_Cadastro::btnLote_ComprimentoClick()
{
    const QString serie = Serie_Lote();
    const qint64 lote = ID_Lote();
    Abrir_Janela_do_Lote([=, this] {
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmCE_Lote_Comprimento"), this, [=](QWidget &w) {
            // The names end in _Atual here, unlike those given to TfrmCE_Movimento, so the two
            // blocks cannot be exchanged.
            w.setProperty("Serie_Lote_Atual", serie);
            w.setProperty("ID_Lote_Atual", lote);
        });
    });
}

// Makes the window available by name through the registry. The text is the key that openers must
// use, so renaming it breaks them at run time and not at compile time.
void registerWindows_UfrmCE_Lote_Cadastro()
{
    vx::registerWindow<TfrmCE_Lote_Cadastro>(QStringLiteral("TfrmCE_Lote_Cadastro"));
}
