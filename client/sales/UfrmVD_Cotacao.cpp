/*
 * Keeps the sales quotations: the entry form, the searches that fill it, and the rules for
 * changing, deleting and confirming a quotation. Record handling comes from TfrmPadraoCadastro,
 * and the overrides here add checks around its handlers. The constructor opens the lookups,
 * declares the fields, builds the controls and opens an empty dataset; FormShow then reads the
 * caller's properties and either starts a quotation from a stock lot or lists the existing ones.
 * The dataset's record is the shared state: handlers write to its fields and then call
 * cdsVD_CotacaoAfterScroll, which brings controls, descriptions and the sensitivity grid back in
 * line with it.
 */
#include "client/sales/UfrmVD_Cotacao.h"

#include "client/sales/Controles_Vendas.h"
#include "client/sales/Escopo_Representantes.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/UfrmLista_de_Saldos_em_Estoque.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVariantList>

namespace {

// The product group in which a coating type can be chosen and must be present to confirm.
const int kGrupo_Zincado = 4;
const int kSubGrupo_Bobina = 2; // a product of this subgroup carries its own width
// The distribution type that makes the freight type required; with any other value the freight
// type and its cost are cleared.
const int kDistribuicao_com_Frete = 2;
// New quotations start with this status, and it is the one that allows a quotation to be changed
// or deleted.
const int kStatus_Aberta = 1;
const int kStatus_Cancelada = 2;
// Given to the quotation when the lot found by the search belongs to a product outside
// kSubGrupo_Bobina.
const int kLargura_Padrao_do_Lote = 1200;

// A decimal of a generic select's reply (workstation format); empty or malformed reads as 0.
vx::Decimal decimalDaResposta(const QString &texto)
{
    return vx::strToDecimalDef(texto);
}

} // namespace

// The order matters: the lookup datasets are opened first, the fields are declared before the
// controls that take their pointers, and the record handlers are set before the quotation dataset
// is opened on the last line.
TfrmVD_Cotacao::TfrmVD_Cotacao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmVD_Cotacao"));
    setWindowTitle(QStringLiteral("Cotação de Vendas"));
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);

    // ---- Lookups ----
    Abrir_Tabela(cdsCQ_Tipo_Revestimento, QStringLiteral("SVD"), QStringLiteral("dspPV_CQ_Tipo_Revestimento"),
                 QStringLiteral("Select Cod_Tipo_Revestimento From CQ_Tipo_Revestimento Where ID_Empresa = ") + empresa
                     + QStringLiteral(" Order By Cod_Tipo_Revestimento"));
    Abrir_Tabela(cdsPG_Tipo_Distribuicao, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Distribuicao"),
                 QStringLiteral("Select ID_Tipo_Distribuicao, Descricao_Tipo_Distribuicao From PG_Tipo_Distribuicao"));
    // The cost is loaded along with the description because dblkpCotacao_Tipo_FreteChange copies
    // it into the quotation.
    Abrir_Tabela(cdsVD_Cotacao_Tipo_Frete, QStringLiteral("SVD"), QStringLiteral("dspVD_Cotacao_Tipo_Frete"),
                 QStringLiteral("Select ID_Cotacao_Venda_Tipo_Frete, Descr_Cotacao_Venda_Tipo_Frete, Custo_Cotacao_Venda_Tipo_Frete"
                                " From VD_Cotacao_Tipo_Frete Where ID_Empresa = ")
                     + empresa);
    // Many pairs of states share a rate, so Distinct shows each rate once. The origin is limited
    // to the country of the current company.
    Abrir_Tabela(cdsAliquotas_ICMS, QStringLiteral("Geral"), QStringLiteral("dspPG_ICMS_Estado_Origem_Estado_Destino"),
                 QStringLiteral("Select Distinct Aliquota_ICMS From PG_ICMS_Est_Orig_Est_Dest"
                                " Where ID_Pais_Origem = (Select ID_Pais From PG_Empresa Where ID_Empresa = ")
                     + empresa + QStringLiteral(") Order By Aliquota_ICMS"));
    // Zero means every product group that the method allows. This first call also connects the
    // dataset, and later calls only change its sentence.
    Abrir_Tipos_de_Produto(0);

    // ---- The quotation's fields, in the grid's order ----
    auto form = Formulario(cdsVD_Cotacao);
    using vx::FieldType;
    // Declares a field and returns its pointer for the controls below. For exact decimals tamanho
    // is the total number of digits and escala the decimals, so 18 with 2 leaves 16 digits before
    // the point; the default of -1 leaves the precision alone.
    auto campo = [&](const char *nome, const char *rotulo, FieldType tipo, int tamanho = 0, unsigned opcoes = vx::Optional,
                     const char *formato = nullptr, int escala = -1) {
        vx::Field *f = form.field({nome, rotulo, tipo, tamanho, opcoes});
        if (formato)
            f->setDisplayFormat(QString::fromLatin1(formato));
        if (escala >= 0)
            f->setPrecision(tamanho, escala);
        return f;
    };
    const auto Inteiro = FieldType::Integer;
    const auto Exato = FieldType::BCD;
    vx::Field *id = campo("ID_Cotacao_Venda", "Cotação", FieldType::AutoInc, 0, vx::ReadOnly);
    // Required although ID_Terceiro is optional: a quotation can be made for a client who is not
    // registered, but it needs a name.
    vx::Field *razao = campo("Razao_Social_do_Cliente", "Cliente", FieldType::String, 60, vx::Required);
    vx::Field *descricaoMaterial = campo("Descricao_Material_Cotacao", "Descrição Material", FieldType::String, 60, vx::Required);
    campo("Material_Decapado", "Material Decapado", FieldType::FixedString, 1);
    campo("ID_Empresa", "Empresa", Inteiro);
    campo("ID_Terceiro", "Cliente", Inteiro);
    campo("ID_Representante", "Representante", Inteiro, 0, vx::Required);
    campo("Data_Emissao_CT", "Data Emissão", FieldType::DateTime);
    campo("ID_Resp_Emissao_CT", "Resp. Emissão", Inteiro);
    campo("ID_Condicao_Pagamento", "Cond. Pagto.", Inteiro);
    campo("ID_Responsavel_Frete", "Resp. Frete", Inteiro);
    vx::Field *distribuicao = campo("ID_Tipo_Distribuicao", "Tipo Distribuição", Inteiro);
    // Optional only as declared here; Aplicar_Tipo_Distribuicao switches the requirement on and
    // off with the distribution type.
    vx::Field *tipoFrete = campo("ID_Cotacao_Venda_Tipo_Frete", "Tipo Frete", Inteiro);
    campo("Custo_Cotacao_Venda_Tipo_Frete", "Custo Tipo Frete", Exato, 18, vx::Optional, "0.00", 2);
    campo("ID_Status_Cotacao_Venda", "Status", Inteiro);
    vx::Field *espessura = campo("Espessura_CT", "Espessura", Exato, 18, vx::Required, "0.##", 2);
    vx::Field *largura = campo("Largura_CT", "Largura", Exato, 18, vx::Required, "0.##", 2);
    campo("ID_Qualidade_Material_CT", "Qualidade", Inteiro, 0, vx::Required);
    vx::Field *tipoProduto = campo("ID_Tipo_Produto", "Tipo Produto", Inteiro, 0, vx::Required);
    campo("Serie_Lote_MP", "", FieldType::FixedString, 1);
    campo("ID_Lote_MP", "", Inteiro);
    campo("ID_Almoxarifado_MP", "", Inteiro);
    campo("ID_Terceiro_MP", "", Inteiro);
    vx::Field *quantidade = campo("Quantidade_Cotacao_Item_CT", "Qtde. Total", Exato, 18, vx::Optional, "0.000", 3);
    vx::Field *custoUnitario = campo("Valor_Custo_Unitario_Item_CT", "Valor Custo Unitário", Exato, 18, vx::Optional, "0.00", 2);
    vx::Field *lucratividade = campo("Perc_Lucratividade_CT", "Lucratividade", Exato, 6, vx::Optional, "0.00", 2);
    // Holds six decimals but shows five, so 1.234567 appears as 1.23457. The confirmation compares
    // prices rounded to five for the same reason.
    vx::Field *preco = campo("Valor_Unitario_Item_CT", "Valor Unitário Venda", Exato, 18, vx::Optional, "#,##0.00000", 6);
    vx::Field *revestimento = campo("Cod_Tipo_Revestimento", "Tipo Revestimento", FieldType::FixedString, 10);
    campo("ID_Embalagem", "Embalagem", Inteiro);
    vx::Field *precoBase = campo("Preco_Base_de_Venda", "Preço Base", Exato, 18, vx::Optional, "0.00", 2);
    vx::Field *freteCompra = campo("Custo_Frete_Compra", "Valor Frete Compra", Exato, 18, vx::Optional, "0.00", 2);
    vx::Field *extraDecapagem = campo("Perc_Extra_Decapagem", "Perc. Extra Decapagem", Exato, 6, vx::Optional, "0.00", 2);
    vx::Field *taxaCompra = campo("Taxa_Financeira_Compra", "Taxa Financeira (Usina)", Exato, 6, vx::Optional, "0.00", 2);
    vx::Field *taxaVenda = campo("Taxa_Financeira_Venda", "Taxa Financ. Venda", Exato, 6, vx::Optional, "0.00", 2);
    vx::Field *pisCofins = campo("Perc_PIS_Cofins_CPMF_Compra", "Pis/Cofins/CPMF", Exato, 6, vx::Optional, "0.00", 2);
    vx::Field *extraQualidade = campo("Percentual_Extra_Qualidade", "Perc. Extra Qualidade", Exato, 6, vx::Optional, "0.00", 2);
    vx::Field *extraEspLarg = campo("Perc_Extra_Espessura_Largura", "Extra (Espes/Larg)", Exato, 6, vx::Optional, "0.00", 2);
    vx::Field *extraEspessura = campo("Perc_Extra_Espessura", "Extra Espessura", Exato, 6, vx::Optional, "0.00", 2);
    vx::Field *extraLargura = campo("Perc_Extra_Largura", "Extra Largura", Exato, 6, vx::Optional, "0.00", 2);
    vx::Field *extraRevestimento = campo("Perc_Extra_Revestimento", "Extra Revestimento", Exato, 6, vx::Optional, "0.00", 2);
    vx::Field *extraFabricacao = campo("Perc_Extra_Custo_Fabricacao", "Extra Custo Fabricação", Exato, 6, vx::Optional, "0.00", 2);
    campo("ID_Motivo_Cancelamento", "Motivo Cancelamento", Inteiro);
    campo("Data_Cancelamento", "Data Cancelamento", FieldType::DateTime);
    campo("ID_Resp_Cancelamento", "Resp. Cancelamento", Inteiro);
    campo("Aliquota_IPI_Item_CT", "Aliquota IPI", Exato, 6, vx::Optional, "0.00", 2);
    vx::Field *icms = campo("Aliquota_ICMS_Item_CT", "Aliquota ICMS", Exato, 6, vx::Optional, "0.00", 2);
    campo("Reducao_ICMS_Item_CT", "Redução ICMS", Exato, 6, vx::Optional, "0.00", 2);
    vx::Field *comissao = campo("Perc_de_Comissao_CT", "Perc. Comissão", Exato, 6, vx::Optional, "0.00", 2);
    vx::Field *custoEmbalagem = campo("Custo_Embalagem", "Custo Embalagem", Exato, 18, vx::Optional, "0.00", 2);
    campo("ID_Pedido_Venda", "", Inteiro);
    campo("ID_Pedido_Venda_Item", "", Inteiro);
    vx::Field *municipio = campo("Municipio_do_Cliente", "Município", FieldType::String, 50);
    vx::Field *estado = campo("Estado_do_Cliente", "UF", FieldType::String, 3);
    vx::Field *telefone = campo("Telefone_do_Cliente", "Fone", FieldType::String, 15);
    vx::Field *contato = campo("Contato_no_Cliente", "Contato", FieldType::String, 30);
    campo("Justificativa_Cancelamento", "", FieldType::String, 300, vx::Hidden);
    vx::Field *prazo = campo("Prazo_de_Pagamento", "Prazo de Pagamento", Exato, 18, vx::Optional, "0.00", 2);
    vx::Field *segmento = campo("Descr_Segmento_Mercado", "Descr. Segmento", FieldType::String, 50);
    vx::Field *custoBase = campo("Custo_Base", "Custo Base", Exato, 18, vx::Optional, "0.00", 2);
    vx::Field *valorIcms = campo("Valor_do_ICMS", "Vlr. ICMS", Exato, 18, vx::Optional, "0.00", 2);
    // Filled by the quotations made without profitability; this window keeps them as they are.
    campo("ID_Produto", "", Inteiro, 0, vx::Hidden);
    campo("ID_Contato", "", Inteiro, 0, vx::Hidden);

    // ---- Header ----
    auto l1 = form.row();
    l1.edit(id, QStringLiteral("dbedtID_Cotacao_Venda"))->setFixedWidth(80);
    // These read-only texts are not bound to fields. Carregar_Descricoes_da_Cotacao fills them
    // from the ids in the record, so they go stale if an id changes and nothing refreshes them.
    edtStatus = Texto_Somente_Leitura(l1.layout(), QStringLiteral("Status"), QStringLiteral("edtStatus"), 140);
    edtRepresentante = Texto_Somente_Leitura(l1.layout(), QStringLiteral("Representante"), QStringLiteral("edtRepresentante"), 240);
    btnProcurar_Representante = Botao_Procura(l1.layout(), QStringLiteral("btnProcurar_Representante"), QStringLiteral("Procurar Representante"),
                                        [this] { btnProcurar_RepresentanteClick(); });
    edtCliente = Texto_Somente_Leitura(l1.layout(), QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 260);
    btnProcura_Cliente = Botao_Procura(l1.layout(), QStringLiteral("btnProcura_Cliente"), QStringLiteral("Procurar Cliente"),
                                 [this] { btnProcura_ClienteClick(); });
    l1.stretch();

    auto gbCliente = form.group(QStringLiteral("gbCliente"), QStringLiteral("Cliente"));
    auto c1 = gbCliente.row();
    // The six client fields in this group can be typed only while no registered client is chosen;
    // Habilitar_Controles enforces that.
    dbedtRazao_Social_do_Cliente = c1.edit(razao);
    dbedtRazao_Social_do_Cliente->setFixedWidth(300);
    dbedtMunicipio_do_Cliente = c1.edit(municipio);
    dbedtMunicipio_do_Cliente->setFixedWidth(220);
    dbedtEstado_do_Cliente = c1.edit(estado);
    dbedtEstado_do_Cliente->setFixedWidth(40);
    dbedtEstado_do_Cliente->setCharCase(vx::CharCase::Upper);
    c1.stretch();
    auto c2 = gbCliente.row();
    dbedtDescr_Segmento_Mercado = c2.edit(segmento);
    dbedtDescr_Segmento_Mercado->setFixedWidth(240);
    dbedtTelefone_do_Cliente = c2.edit(telefone);
    dbedtTelefone_do_Cliente->setFixedWidth(130);
    dbedtContato_no_Cliente = c2.edit(contato);
    dbedtContato_no_Cliente->setFixedWidth(200);
    c2.stretch();
    form.edit(descricaoMaterial)->setFixedWidth(420);

    // ---- Raw material and final product ----
    auto materiais = form.row();
    auto gbMateria_Prima = materiais.group(QStringLiteral("gbMateria_Prima"), QStringLiteral("Matéria Prima"));
    auto m1 = gbMateria_Prima.row();
    dbcalcEspessura_CT = m1.calc(espessura);
    dbcalcEspessura_CT->setFixedWidth(80);
    dbcalcLargura_CT = m1.calc(largura);
    dbcalcLargura_CT->setFixedWidth(90);
    m1.stretch();
    auto m2 = gbMateria_Prima.row();
    edtQualidade = Texto_Somente_Leitura(m2.layout(), QStringLiteral("Qualidade do Material"), QStringLiteral("edtQualidade"), 220);
    btnBuscarQualidade = Botao_Procura(m2.layout(), QStringLiteral("btnBuscarQualidade"), QStringLiteral("Procurar Qualidade do Material"),
                                 [this] { btnBuscarQualidadeClick(); });
    m2.stretch();
    auto m3 = gbMateria_Prima.row();
    edtLote = Texto_Somente_Leitura(m3.layout(), QStringLiteral("Lote"), QStringLiteral("edtLote"), 80);
    // One character for the series and six digits for the lot number, as composed in
    // Carregar_Descricoes_da_Cotacao.
    edtLote->setMaxLength(7);
    edtDescricao_Lote = Texto_Somente_Leitura(m3.layout(), QStringLiteral("Descrição do Lote"), QStringLiteral("edtDescricao_Lote"), 260);
    m3.stretch();
    auto m4 = gbMateria_Prima.row();
    m4.calc(quantidade)->setFixedWidth(100);
    btnBuscar_Lote = m4.layout().button(QStringLiteral("btnBuscar_Lote"), QStringLiteral("Buscar Lote"), [this] { btnBuscar_LoteClick(); });
    m4.stretch();

    auto gbProduto_Final = materiais.group(QStringLiteral("gbProduto_Final"), QStringLiteral("Produto Final"));
    dblkpTipo_Produto = gbProduto_Final.lookup(tipoProduto, cdsCE_Tipo_Produto, QStringLiteral("ID_Tipo_Produto"),
                                               QStringLiteral("Descricao_Tipo_Produto"), QStringLiteral("dblkpTipo_Produto"));
    // Leaving the galvanised group has to drop the coating type, which the handler does.
    dblkpTipo_Produto->onChange = [this] { dblkpTipo_ProdutoChange(); };
    dblkpCod_Tipo_Revestimento = gbProduto_Final.lookup(revestimento, cdsCQ_Tipo_Revestimento, QStringLiteral("Cod_Tipo_Revestimento"),
                                                        QStringLiteral("Cod_Tipo_Revestimento"));
    dblkpCod_Tipo_Revestimento->setEmptyText(QStringLiteral(" "));
    gbDecapado = gbProduto_Final.layout().add<QGroupBox>(QStringLiteral("gbDecapado"), nullptr, QStringLiteral("Decapado / Oleado"));
    gbDecapado->setTitle(QStringLiteral("Decapado / Oleado"));
    auto *decapado = new QHBoxLayout(gbDecapado);
    rdbtnDecapado_Sim = vx::named(new QRadioButton(QStringLiteral("Sim")), QStringLiteral("rdbtnDecapado_Sim"));
    rdbtnDecapado_Nao = vx::named(new QRadioButton(QStringLiteral("Não")), QStringLiteral("rdbtnDecapado_Nao"));
    decapado->addWidget(rdbtnDecapado_Sim);
    decapado->addWidget(rdbtnDecapado_Nao);
    decapado->addStretch();
    // The two radio buttons are not bound to the field either: a click writes S or N, and
    // Habilitar_Controles sets them from the record.
    vx::onClick(rdbtnDecapado_Sim, [this] { rdbtnDecapado_SimClick(); });
    vx::onClick(rdbtnDecapado_Nao, [this] { rdbtnDecapado_NaoClick(); });
    gbProduto_Final.stretch();

    // ---- Commercial terms ----
    auto t1 = form.row();
    dblkpAliquota_ICMS = t1.lookup(icms, cdsAliquotas_ICMS, QStringLiteral("Aliquota_ICMS"), QStringLiteral("Aliquota_ICMS"),
                                   QStringLiteral("dblkpAliquota_ICMS"));
    vx::captionLabel(dblkpAliquota_ICMS)->setText(QStringLiteral("% ICMS"));
    edtCondicao_Pagamento = Texto_Somente_Leitura(t1.layout(), QStringLiteral("Condição Pagamento"), QStringLiteral("edtCondicao_Pagamento"), 180);
    btn_Procura_Condicao_Pagamento =
        Botao_Procura(t1.layout(), QStringLiteral("btn_Procura_Condicao_Pagamento"), QStringLiteral("Procurar Condição de Pagamento"),
                [this] { btn_Procura_Condicao_PagamentoClick(); });
    dblkpID_Tipo_Distribuicao = t1.lookup(distribuicao, cdsPG_Tipo_Distribuicao, QStringLiteral("ID_Tipo_Distribuicao"),
                                          QStringLiteral("Descricao_Tipo_Distribuicao"));
    vx::captionLabel(dblkpID_Tipo_Distribuicao)->setText(QStringLiteral("Tipo de Distribuição"));
    dblkpID_Tipo_Distribuicao->onChange = [this] { dblkpID_Tipo_DistribuicaoChange(); };
    t1.stretch();
    auto t2 = form.row();
    dblkpCotacao_Tipo_Frete = t2.lookup(tipoFrete, cdsVD_Cotacao_Tipo_Frete, QStringLiteral("ID_Cotacao_Venda_Tipo_Frete"),
                                        QStringLiteral("Descr_Cotacao_Venda_Tipo_Frete"), QStringLiteral("dblkpCotacao_Tipo_Frete"));
    vx::captionLabel(dblkpCotacao_Tipo_Frete)->setText(QStringLiteral("Cotação Tipo Frete"));
    dblkpCotacao_Tipo_Frete->onChange = [this] { dblkpCotacao_Tipo_FreteChange(); };
    edtEmbalagem = Texto_Somente_Leitura(t2.layout(), QStringLiteral("Tipo de Embalagem"), QStringLiteral("edtEmbalagem"), 220);
    btnBuscarEmbalagem = Botao_Procura(t2.layout(), QStringLiteral("btnBuscarEmbalagem"), QStringLiteral("Procurar Embalagem"),
                                 [this] { btnBuscarEmbalagemClick(); });
    t2.stretch();

    // ---- Price: the server's figures read only, profitability and price typed ----
    auto precos = form.row();
    auto gbPreco = precos.group(QStringLiteral("gbPreco"), QStringLiteral("Preço"));
    // For figures that the user may read but not type; the profitability and the price further
    // down are left out of it.
    auto somenteLeitura = [](vx::DataLineEdit *e) {
        e->setReadOnly(true);
        e->setFixedWidth(90);
    };
    auto p1 = gbPreco.row();
    for (vx::Field *f : {precoBase, freteCompra, extraDecapagem, taxaCompra, taxaVenda, pisCofins, prazo})
        somenteLeitura(p1.edit(f));
    p1.stretch();
    auto p2 = gbPreco.row();
    dbcalcPercentual_Extra_Qualidade = p2.calc(extraQualidade);
    somenteLeitura(dbcalcPercentual_Extra_Qualidade);
    for (vx::Field *f : {extraEspLarg, extraEspessura, extraLargura, extraRevestimento, extraFabricacao, custoEmbalagem})
        somenteLeitura(p2.edit(f));
    p2.stretch();
    auto p3 = gbPreco.row();
    for (vx::Field *f : {custoBase, custoUnitario, valorIcms, comissao})
        somenteLeitura(p3.edit(f));
    edtPercentual_Lucratividade = p3.calc(lucratividade, QStringLiteral("edtPercentual_Lucratividade"));
    edtPercentual_Lucratividade->setFixedWidth(70);
    // Profitability and price depend on each other: leaving this control recalculates the price,
    // and leaving the price control recalculates the profitability.
    vx::onFocusOut(edtPercentual_Lucratividade, [this] { edtPercentual_LucratividadeExit(); });
    DBEdit24 = p3.edit(preco, QStringLiteral("DBEdit24"));
    DBEdit24->setFixedWidth(110);
    vx::onFocusOut(DBEdit24, [this] { DBEdit24Exit(); });
    p3.stretch();
    Grades = Criar_Grades_Sensibilidade(this);
    auto *grades = new QVBoxLayout;
    grades->addWidget(Grades.sgTitulo);
    grades->addWidget(Grades.sgSensibilidade);
    auto *gradesCaixa = new QWidget;
    gradesCaixa->setLayout(grades);
    precos.layout().add(QStringLiteral("pnlSensibilidade"), gradesCaixa);
    precos.stretch();
    // The price's rows wrap inside their group, so that the sensitivity grids stay beside it
    // within the screen's width.
    QWidget *grupoPreco = gbPreco.layout().container();
    // Measured in average characters, so the group grows with the font: at 7 pixels a character
    // the minimum is 875 pixels.
    grupoPreco->setMinimumWidth(grupoPreco->fontMetrics().averageCharWidth() * 125);

    auto rodape = form.row();
    edtEmissor = Texto_Somente_Leitura(rodape.layout(), QStringLiteral("Resp. Emissão"), QStringLiteral("edtEmissor"), 200);
    // The pointer of this field was not kept when it was declared, so it is fetched by name.
    auto *emissao = rodape.edit(cdsVD_Cotacao.fieldByName(QStringLiteral("Data_Emissao_CT")), QStringLiteral("dbedtData_Emissao_CT"));
    emissao->setReadOnly(true);
    emissao->setFixedWidth(150);
    btnCancelar_VD_Cotacao = rodape.layout().button(QStringLiteral("btnCancelar_VD_Cotacao"), QStringLiteral("Cancelar"),
                                                    [this] { btnCancelar_VD_CotacaoClick(); });
    btnGerar_Pedido_Venda = rodape.layout().button(QStringLiteral("btnGerar_Pedido_Venda"), QStringLiteral("Gerar PV"),
                                                   [this] { btnGerar_Pedido_VendaClick(); });
    rodape.stretch();
    form.stretch();

    // Thickness, width and coating share one handler, because a change in any of them calls for
    // the sensitivity grid to be filled again.
    for (QWidget *saida : std::initializer_list<QWidget *>{dbcalcEspessura_CT, dbcalcLargura_CT, dblkpCod_Tipo_Revestimento})
        vx::onFocusOut(saida, [this] { dbcalcEspessura_CTExit(); });

    // The cancellation information, in the toolbar.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnMotivo_Cancelamento = bar.button(QStringLiteral("btnMotivo_Cancelamento"), QStringLiteral("motivo"),
                                        QStringLiteral("Informações do Cancelamento"), [this] { btnMotivo_CancelamentoClick(); });

    // Both handlers are in place before the dataset is opened below, so no record event passes
    // without them.
    cdsVD_Cotacao.onNewRecord = [this](vx::ClientDataSet &) { cdsVD_CotacaoAfterInsert(); };
    cdsVD_Cotacao.afterScroll = [this](vx::ClientDataSet &) { cdsVD_CotacaoAfterScroll(); };
    resize(1180, 760);
    // Empty until shown: company 0 has no quotations.
    Tabela_Padrao().setColumnLabels({{"Serie_Lote_MP", "Série do Lote MP"}, {"ID_Lote_MP", "Lote MP"}, {"ID_Almoxarifado_MP", "Almoxarifado MP"}, {"ID_Terceiro_MP", "Terceiro MP"}, {"ID_Pedido_Venda", "Pedido de Venda"}, {"ID_Pedido_Venda_Item", "Item do Pedido de Venda"}});
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dspVD_Cotacao"), QStringLiteral("Select * From VD_Cotacao Where ID_Empresa = 0"));
}

TfrmVD_Cotacao::~TfrmVD_Cotacao() = default;

// The name must be one declared in the constructor. The method is const, but the field it returns
// can be written to.
vx::Field *TfrmVD_Cotacao::Campo(const char *nome) const
{
    return cdsVD_Cotacao.fieldByName(QString::fromLatin1(nome));
}

// Most entry handlers begin with this test, so a click on a control while merely browsing does not
// write to the record.
bool TfrmVD_Cotacao::Editando_Registro() const
{
    return Ds_padrao.state() == vx::DataSetState::Insert || Ds_padrao.state() == vx::DataSetState::Edit;
}

// The group is not stored in the quotation: it is looked up by product type in the rows loaded in
// cdsCE_Tipo_Produto. The answer therefore depends on how Abrir_Tipos_de_Produto last narrowed
// that list. A closed dataset or a missing type gives 0.
int TfrmVD_Cotacao::Grupo_Produto() const
{
    const vx::Field *tipo = Campo("ID_Tipo_Produto");
    if (!cdsVD_Cotacao.active() || tipo->isNull())
        return 0;
    return int(cdsCE_Tipo_Produto.lookup(QStringLiteral("ID_Tipo_Produto"), tipo->value(), QStringLiteral("ID_Grupo_Produto")).toInt());
}

// Uses the same loaded list as Grupo_Produto; the confirmation compares the result with the
// subgroup of the packaging.
int TfrmVD_Cotacao::SubGrupo_Produto() const
{
    const vx::Field *tipo = Campo("ID_Tipo_Produto");
    if (!cdsVD_Cotacao.active() || tipo->isNull())
        return 0;
    return int(cdsCE_Tipo_Produto.lookup(QStringLiteral("ID_Tipo_Produto"), tipo->value(), QStringLiteral("ID_SubGrupo_Produto")).toInt());
}

// ---- Opening ----

void TfrmVD_Cotacao::Ler_Propriedades()
{
    // An absent property leaves the destination as it was. The parameter is generic because the
    // helper takes members by reference whatever their integer type.
    auto inteiro = [this](const char *nome, auto &destino) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            destino = v.toLongLong();
    };
    inteiro("ID_Almoxarifado", ID_Almoxarifado);
    inteiro("ID_Terceiro", ID_Terceiro);
    inteiro("ID_Lote", ID_Lote);
    inteiro("ID_Qualid_Material", ID_Qualid_Material);
    inteiro("ID_Pedido_Venda", ID_Pedido_Venda);
    inteiro("ID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
    vx::takeProperty(this, "Serie_Lote", Serie_Lote);
    vx::takeProperty(this, "Saldo_Lote", Saldo_Lote);
}

void TfrmVD_Cotacao::FormShow()
{
    // The properties have to be read first, since the two steps after the base class decide by
    // them what to open.
    Ler_Propriedades();
    TfrmPadraoCadastro::FormShow();
    Preencher_pelo_Lote();
    // When the lot started a new quotation the dataset is in insert state, and reopening it for
    // the list would throw that record away.
    if (Ds_padrao.state() != vx::DataSetState::Insert)
        Abrir_Cotacoes(false);
}

void TfrmVD_Cotacao::Preencher_pelo_Lote()
{
    // The lot is used only when the caller gave every part of it, with a balance above zero; if
    // one is missing, the window just lists quotations.
    if (ID_Almoxarifado <= 0 || ID_Terceiro <= 0 || Serie_Lote.isEmpty() || ID_Lote <= 0 || Saldo_Lote <= vx::Decimal()
        || ID_Qualid_Material <= 0)
        return;
    // Inserting first lets cdsVD_CotacaoAfterInsert write its defaults, which the values of the
    // lot then complete or replace, such as the N in Material_Decapado.
    btnIncluirClick();
    Campo("Serie_Lote_MP")->setAsString(Serie_Lote);
    Campo("ID_Lote_MP")->setAsInteger(ID_Lote);
    Campo("ID_Almoxarifado_MP")->setAsInteger(ID_Almoxarifado);
    Campo("ID_Terceiro_MP")->setAsInteger(ID_Terceiro);
    Campo("ID_Qualidade_Material_CT")->setAsInteger(ID_Qualid_Material);
    Campo("Quantidade_Cotacao_Item_CT")->setAsDecimal(Saldo_Lote);
    // The reply is read by position: 0 thickness, 1 width, 2 pickled, 3 product group, 4 product
    // type, 5 lot description, 6 subgroup. A change in the select must be repeated in the indexes
    // below.
    const Vetor_Dinamico_Padrao lote = Select_Generico_Linha_SVD(
        QStringLiteral("Select Coalesce(A.Espessura_Lote, 0), Coalesce(A.Largura_Lote, 0), B.Material_Decapado, C.ID_Grupo_Produto,"
                       " C.ID_Tipo_Produto, A.Descricao_Lote, C.ID_SubGrupo_Produto"
                       "  From CE_Lote A, CE_Produto B, CE_Tipo_Produto C"
                       " Where A.ID_Empresa = %1 And A.Serie_Lote = %2 And A.ID_Lote = %3"
                       "   And B.ID_Produto = A.ID_Produto And C.ID_Tipo_Produto = B.ID_Tipo_Produto")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote)));
    // A lot that is not found (or whose product is gone) keeps the lot fields and quantity only.
    if (lote.size() >= 7) {
        Campo("Espessura_CT")->setAsDecimal(decimalDaResposta(lote[0]));
        Campo("Material_Decapado")->setAsString(lote[2].trimmed());
        // The list is narrowed to the group of the lot before the type is set, so the chosen type
        // is among the loaded rows and can be replaced only by one of the same group.
        Abrir_Tipos_de_Produto(lote[3].toInt());
        Campo("ID_Tipo_Produto")->setAsInteger(lote[4].toLongLong());
        Campo("Descricao_Material_Cotacao")->setAsString(lote[5].trimmed());
        // Outside the coil subgroup the width is left empty for the user, who has to give it
        // because the field is required.
        if (lote[6].toInt() == kSubGrupo_Bobina)
            Campo("Largura_CT")->setAsDecimal(decimalDaResposta(lote[1]));
    }
    // The fields were written directly, so the controls, descriptions and grid have to be
    // refreshed by hand.
    cdsVD_CotacaoAfterScroll();
}

// Lists the quotations of the current company within the user's scope of representatives. When the
// caller named an order and its item, the list shows those linked to them in any status; when it
// named neither, it shows the open ones.
void TfrmVD_Cotacao::Abrir_Cotacoes(bool Ultimo_Registro)
{
    // The current id is kept before the dataset is reopened, as the position is lost with the old
    // rows.
    const vx::Value atual = cdsVD_Cotacao.active() && !cdsVD_Cotacao.isEmpty() ? Campo("ID_Cotacao_Venda")->value() : vx::Value();
    QString sql = QStringLiteral("Select * From VD_Cotacao Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                  + Escopo_Representantes_Usuario().Condicao(QStringLiteral("ID_Representante"));
    if (ID_Pedido_Venda > 0 && ID_Pedido_Venda_Item > 0)
        sql += QStringLiteral(" and ID_Pedido_Venda = %1 and ID_Pedido_Venda_Item = %2")
                   .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(ID_Pedido_Venda_Item));
    else if (ID_Pedido_Venda <= 0 && ID_Pedido_Venda_Item <= 0)
        sql += QStringLiteral(" and ID_Status_Cotacao_Venda = ") + vx::sqlNumber(kStatus_Aberta);
    // Remembered so that btnFiltrarClick can run the same list again when the search brings no new
    // sentence.
    Sentenca_SQL_Atual = sql;
    Reabrir_Tabela(cdsVD_Cotacao, sql);
    // After an insertion the last row is shown. Otherwise the previous quotation is looked for,
    // and if it has left the list, as one that is no longer open does, the first row is used.
    if (Ultimo_Registro)
        cdsVD_Cotacao.last();
    else if (!atual.isNull() && !cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), atual))
        cdsVD_Cotacao.first();
    cdsVD_CotacaoAfterScroll();
}

// Loads the product types of one group, or of all when the argument is 0. Groups 6 and 7 stay out
// in both cases, so asking for one of them gives an empty list.
void TfrmVD_Cotacao::Abrir_Tipos_de_Produto(int ID_Grupo_Produto)
{
    QString sql = QStringLiteral("Select ID_Tipo_Produto, Descricao_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto"
                                 "  From CE_Tipo_Produto Where ID_Empresa = %1 and ID_Grupo_Produto Not In (6, 7)")
                      .arg(vx::sqlNumber(frmMain->Empresa_Atual));
    if (ID_Grupo_Produto > 0)
        sql += QStringLiteral(" and ID_Grupo_Produto = ") + vx::sqlNumber(ID_Grupo_Produto);
    sql += QStringLiteral(" Order By Descricao_Tipo_Produto");
    // Only a dataset that has no connection yet needs the server and provider names.
    if (cdsCE_Tipo_Produto.connection())
        Reabrir_Tabela(cdsCE_Tipo_Produto, sql);
    else
        Abrir_Tabela(cdsCE_Tipo_Produto, QStringLiteral("SCE"), QStringLiteral("dspTipo_Produto"), sql);
}

// ---- Record events ----

void TfrmVD_Cotacao::cdsVD_CotacaoAfterInsert()
{
    // Runs for each new record, before the user types: the quotation belongs to the current
    // company and is issued now by the current user.
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("Data_Emissao_CT")->setAsDateTime(vx::now());
    Campo("ID_Resp_Emissao_CT")->setAsInteger(frmMain->Entidade_Atual);
    Campo("ID_Status_Cotacao_Venda")->setAsInteger(kStatus_Aberta);
    // Type 1 is not the one with freight, so the call below clears the freight type and cost,
    // makes the freight type optional and puts 2 in ID_Responsavel_Frete.
    Campo("ID_Tipo_Distribuicao")->setAsInteger(1);
    Aplicar_Tipo_Distribuicao();
    Campo("Custo_Embalagem")->setAsInteger(0);
    // A starting value only; the user can pick another rate from the list.
    Campo("Aliquota_ICMS_Item_CT")->setAsInteger(18);
    Campo("Material_Decapado")->setAsString(QStringLiteral("N"));
    // A user who is tied to a representative gets it filled in; for the others the field stays
    // null and has to be searched for.
    if (frmMain->ID_Representante_Atual >= 1)
        Campo("ID_Representante")->setAsInteger(frmMain->ID_Representante_Atual);
}

// Sets what can be used according to the record, the edit state and the user. It has to cope with
// a closed dataset, hence the ativo tests before reading fields.
void TfrmVD_Cotacao::Habilitar_Controles()
{
    const bool editando = Editando_Registro();
    const bool ativo = cdsVD_Cotacao.active();
    const vx::Field *status = ativo ? Campo("ID_Status_Cotacao_Venda") : nullptr;
    // Without a record or a status this is 0, which is neither open nor cancelled, so the buttons
    // that depend on the status are off.
    const qint64 situacao = status && !status->isNull() ? status->asInteger() : 0;
    // Yellow marks a quality extra that was never set, as opposed to one of 0, which keeps the
    // normal background.
    Colorir_Fundo_Edit(dbcalcPercentual_Extra_Qualidade,
                     ativo && Campo("Percentual_Extra_Qualidade")->isNull() ? QColor(Qt::yellow) : palette().color(QPalette::Base));
    for (QToolButton *b : {btnProcura_Cliente, btn_Procura_Condicao_Pagamento, btnBuscarQualidade, btnBuscarEmbalagem})
        b->setEnabled(editando);
    // The freight type can be chosen only while editing and only with the distribution type that
    // carries freight.
    dblkpCotacao_Tipo_Frete->setEnabled(editando && dblkpID_Tipo_Distribuicao->keyValue().toInt() == kDistribuicao_com_Frete);
    dblkpCod_Tipo_Revestimento->setEnabled(editando && Grupo_Produto() == kGrupo_Zincado);
    // Depends on the user alone: one with linked representatives or with behaviour 12 granted may
    // search. The edit state is tested in the click handler.
    btnProcurar_Representante->setEnabled(!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()
                                          || frmMain->Verificar_Comportamento_Entidade(12, false));
    // Anything other than S, including null, is shown as not pickled.
    const bool decapado = ativo && Campo("Material_Decapado")->asString() == QLatin1String("S");
    rdbtnDecapado_Sim->setChecked(decapado);
    rdbtnDecapado_Nao->setChecked(!decapado);
    // Once a registered client is chosen these data come from the register, so typing is blocked
    // until the client is cleared.
    const bool semCliente = !ativo || Campo("ID_Terceiro")->isNull();
    for (QWidget *w : std::initializer_list<QWidget *>{dbedtRazao_Social_do_Cliente, dbedtMunicipio_do_Cliente, dbedtEstado_do_Cliente,
                                                       dbedtTelefone_do_Cliente, dbedtContato_no_Cliente, dbedtDescr_Segmento_Mercado})
        w->setEnabled(semCliente);
    btnMotivo_Cancelamento->setEnabled(situacao == kStatus_Cancelada);
    // A quotation can be cancelled only while it is open, has no sales order and is not being
    // edited.
    btnCancelar_VD_Cotacao->setVisible(situacao == kStatus_Aberta && ativo && Campo("ID_Pedido_Venda")->isNull() && !editando);
    btnGerar_Pedido_Venda->setVisible(situacao == kStatus_Aberta);
}

// The common refresh, called by the dataset when the record changes and by the handlers here after
// they write to fields or reopen the list.
void TfrmVD_Cotacao::cdsVD_CotacaoAfterScroll()
{
    Habilitar_Controles();
    Carregar_Descricoes_da_Cotacao();
    Preencher_Grade_Sensibilidade();
}

void TfrmVD_Cotacao::Carregar_Descricoes_da_Cotacao()
{
    if (!cdsVD_Cotacao.active())
        return;
    // A null id becomes 0, so the select stays valid.
    auto id = [this](const char *nome) {
        const vx::Field *f = Campo(nome);
        return vx::sqlNumber(f->isNull() ? qint64(0) : f->asInteger());
    };
    // One trip to the server brings eight descriptions. A select made only of subselects returns a
    // single row, with null where an id finds nothing, so one missing description does not affect
    // the others.
    const QString sql =
        QStringLiteral("Select (Select Descr_Status_Cotacao_Venda From VD_Status_Cotacao Where ID_Status_Cotacao_Venda = %1),"
                       " (Select Nome_Razao_Representante From PG_Representante Where ID_Representante = %2),"
                       " (Select Razao_Social From PG_Terceiro Where ID_Terceiro = %3),"
                       " (Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %4),"
                       " (Select Descricao_Resu_Cond_Pagto From PG_Condicao_Pagamento Where ID_Condicao_Pagamento = %5),"
                       " (Select Descricao_Qualidade_Material From CQ_Qualidade_Material Where ID_Qualidade_Material = %6),"
                       " (Select Descricao_Embalagem From PG_Embalagem Where ID_Embalagem = %7),"
                       " (Select Descricao_Lote From CE_Lote Where ID_Empresa = %8 And Serie_Lote = %9 And ID_Lote = %10)")
            .arg(id("ID_Status_Cotacao_Venda"), id("ID_Representante"), id("ID_Terceiro"), id("ID_Resp_Emissao_CT"),
                 id("ID_Condicao_Pagamento"), id("ID_Qualidade_Material_CT"), id("ID_Embalagem"), id("ID_Empresa"))
            .arg(vx::sqlText(Campo("Serie_Lote_MP")->asString()), id("ID_Lote_MP"));
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SVD(sql);
    // The edits stand in the order of the selected columns, so the two lists must change together.
    // A shorter reply leaves the texts as they are.
    if (linha.size() >= 8) {
        const QList<QLineEdit *> edits = {edtStatus, edtRepresentante, edtCliente, edtEmissor,
                                          edtCondicao_Pagamento, edtQualidade, edtEmbalagem, edtDescricao_Lote};
        for (int i = 0; i < edits.size(); ++i)
            edits[i]->setText(linha[i]);
    }
    const QString serie = Campo("Serie_Lote_MP")->asString().trimmed();
    const vx::Field *lote = Campo("ID_Lote_MP");
    // Series A with lot 123 gives A000123. Without a lot number the box is emptied, so a series
    // alone is not shown.
    edtLote->setText(lote->isNull() ? QString() : serie + Completar_Zeros_Esquerda(lote->asString(), 6));
}

int TfrmVD_Cotacao::Retornar_SubGrupo_Embalagem()
{
    const QString valor = Select_Generico_Valor_SVD(QStringLiteral("Select ID_SubGrupo_Produto From PG_Embalagem Where ID_Embalagem = ")
                                                    + vx::sqlNumber(Campo("ID_Embalagem")->asInteger()));
    // A packaging that does not exist, one without a subgroup and one with 0 all read as 0 here,
    // and the user is told.
    const int subgrupo = valor.trimmed().toInt();
    if (subgrupo == 0)
        vx::information(QStringLiteral("SubGrupo do Produto da Embalagem não Cadastrado"));
    return subgrupo;
}

// ---- Base handlers ----

void TfrmVD_Cotacao::Navegar(bool Yesno)
{
    // The base class goes first because it sets the general buttons; the rules of the quotation
    // are applied over the result.
    TfrmPadraoCadastro::Navegar(Yesno);
    if (cdsVD_Cotacao.active())
        Habilitar_Controles();
}

void TfrmVD_Cotacao::btnAlterarClick()
{
    if (cdsVD_Cotacao.isEmpty())
        return;
    // Tested before the base class starts the edit, so a quotation that is no longer open never
    // reaches edit state through this button.
    if (Campo("ID_Status_Cotacao_Venda")->asInteger() != kStatus_Aberta) {
        vx::information(QStringLiteral("Cotação em status que impede a alteração!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // Most controls depend on the edit state, which has just changed although the record is the
    // same.
    cdsVD_CotacaoAfterScroll();
}

void TfrmVD_Cotacao::btnExcluirClick()
{
    if (cdsVD_Cotacao.isEmpty())
        return;
    // The same rule as for changing, tested before the base class deletes.
    if (Campo("ID_Status_Cotacao_Venda")->asInteger() != kStatus_Aberta) {
        vx::information(QStringLiteral("Cotação em status que impede a exclusão!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
}

void TfrmVD_Cotacao::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // A quotation started from a lot may have left the list with one group only. It is restored
    // before the refresh, because Habilitar_Controles looks up the product group in it.
    Abrir_Tipos_de_Produto(0);
    cdsVD_CotacaoAfterScroll();
}

void TfrmVD_Cotacao::btnconfirmarClick()
{
    // Comes first because all the checks below read the fields, and the control that has the focus
    // may still hold a value not yet written to its field. A false result stops the confirmation.
    if (!Gravar_Controle_Atual())
        return;
    // Read now because the base class leaves the insert state when it saves, and Abrir_Cotacoes
    // needs to know afterwards.
    const bool inclusao = Ds_padrao.state() == vx::DataSetState::Insert;
    // The price as the user left it, kept to find out whether the calculation below changes it.
    const vx::Decimal precoAnterior = Campo("Valor_Unitario_Item_CT")->asDecimal().round(5);
    // Packaging is optional, but when given it must belong to the same product subgroup as the
    // product type. The null test comes first, so a quotation without packaging causes no query
    // and no message.
    if (!Campo("ID_Embalagem")->isNull() && Retornar_SubGrupo_Embalagem() != SubGrupo_Produto()) {
        vx::information(QStringLiteral("A embalagem não confere com o produto!"));
        return;
    }
    // Blanks do not count as a coating type, hence the trim.
    if (Grupo_Produto() == kGrupo_Zincado && Campo("Cod_Tipo_Revestimento")->asString().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Para o Grupo Zincado é obrigatório informar o Tipo de Revestimento!"));
        return;
    }
    // The width is not part of this test, although its field is declared as required.
    if (Campo("Espessura_CT")->asDecimal() <= vx::Decimal() || Campo("ID_Qualidade_Material_CT")->asInteger() < 1
        || Campo("ID_Tipo_Produto")->asInteger() < 1) {
        vx::information(QStringLiteral("Para confirmar os dados é necessário informar: Espessura, Qualidade e Tipo do Produto!"));
        return;
    }
    Calcular_Item_Cotacao();
    // If the calculation kept the price, the profitability is worked out from it so that the two
    // agree. Both sides are rounded to five decimals, so 2.345671 and 2.345674 count as the same
    // price.
    if (Campo("Valor_Unitario_Item_CT")->asDecimal().round(5) == precoAnterior)
        Calcular_Lucratividade_pelo_Preco();
    TfrmPadraoCadastro::btnconfirmarClick();
    // A failed save returns before the list is reopened, which would discard what the user typed.
    if (!Atualizacao_OK)
        return;
    // After an insertion the list moves to its last row; after a change it goes back to the same
    // quotation.
    Abrir_Cotacoes(inclusao);
    Abrir_Tipos_de_Produto(0);
}

void TfrmVD_Cotacao::btnFiltrarClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_VD_Cotacao"), this, {}, [this](QWidget &procura) {
        // The search window returns a whole sentence. An empty one keeps the previous list, which
        // is run again all the same and so picks up changes made meanwhile.
        const QString sentenca = procura.property("Sentenca_SQL").toString();
        if (!sentenca.isEmpty())
            Sentenca_SQL_Atual = sentenca;
    });
    Reabrir_Tabela(cdsVD_Cotacao, Sentenca_SQL_Atual);
    cdsVD_CotacaoAfterScroll();
}

// ---- Entry ----

void TfrmVD_Cotacao::btnProcurar_RepresentanteClick()
{
    if (!Editando_Registro())
        return;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [this](QWidget &procura) {
        const int escolhido = procura.property("Representante_Selecionado").toInt();
        vx::Field *representante = Campo("ID_Representante");
        // The field is written only when the choice differs. A search that returns no selection
        // gives 0, not null, which is why btnProcura_ClienteClick tests for both.
        if (representante->isNull() || representante->asInteger() != escolhido) {
            representante->setAsInteger(escolhido);
            edtRepresentante->setText(procura.property("Descricao_Representante_Selecionado").toString());
        }
    });
}

void TfrmVD_Cotacao::btnProcura_ClienteClick()
{
    // A disabled button cannot take the focus, and the search for representatives is disabled for
    // some users.
    auto focarRepresentante = [this] {
        if (btnProcurar_Representante->isEnabled())
            btnProcurar_Representante->setFocus();
    };
    if (Campo("ID_Representante")->isNull()) {
        vx::information(QStringLiteral("Informe o Representante para selecionar o Cliente!"));
        focarRepresentante();
        return;
    }
    if (!Editando_Registro())
        return;
    if (Campo("ID_Representante")->asInteger() == 0) {
        vx::information(QStringLiteral("Antes de selecionar o Cliente é obrigatório selecionar o Representante."));
        focarRepresentante();
        return;
    }
    // The answers are collected in local variables while the window is open, and the record is
    // written only afterwards.
    int escolhido = 0;
    QString razao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &procura) {
            procura.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1});
            procura.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [&](QWidget &procura) {
            escolhido = procura.property("ID_Terceiro_Selecionado").toInt();
            razao = procura.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // The names follow the order of the columns in the select below: reply i goes to field i, so
    // neither list can be reordered alone.
    const QList<const char *> camposCliente = {"Razao_Social_do_Cliente", "Municipio_do_Cliente", "Estado_do_Cliente",
                                               "Telefone_do_Cliente", "Contato_no_Cliente", "Descr_Segmento_Mercado"};
    // Closing without a choice removes the client and the data copied from it, which also frees
    // these fields for typing.
    if (escolhido <= 0) {
        Campo("ID_Terceiro")->clear();
        for (const char *c : camposCliente)
            Campo(c)->clear();
    } else {
        Campo("ID_Terceiro")->setAsInteger(escolhido);
        edtCliente->setText(razao);
        // In SQL Server adding null to a text gives null, so each part of the telephone has its
        // IsNull: code 11 and number 5555 give (11)5555, and a missing code still leaves ()5555.
        // The left joins keep the client when the city, state or segment is missing.
        const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SVD(
            QStringLiteral("Select A.Nome_Fantasia, M.Nome_Municipio, E.Sigla_Estado,"
                           " '(' + LTrim(RTrim(IsNull(A.DDD_Comercial, ''))) + ')' + LTrim(RTrim(IsNull(A.Telefone_Comercial, ''))),"
                           " A.Nome_Contato1, S.Descr_Segmento_Mercado"
                           "  From PG_Terceiro A"
                           "  Left Join PG_Municipio M On M.ID_Pais = A.ID_Pais And M.Codigo_Estado = A.Codigo_Estado"
                           "   And M.ID_Municipio = A.ID_Municipio"
                           "  Left Join PG_Estado E On E.ID_Pais = A.ID_Pais And E.Codigo_Estado = A.Codigo_Estado"
                           "  Left Join PG_Segmento_Mercado S On S.ID_Segmento_Mercado = A.ID_Segmento_Mercado"
                           " Where A.ID_Terceiro = ")
            + vx::sqlNumber(escolhido));
        if (linha.size() >= 6)
            for (int i = 0; i < camposCliente.size(); ++i)
                Campo(camposCliente[i])->setAsString(linha[i].trimmed());
    }
    // Whether the client fields can be typed depends on ID_Terceiro, which has just changed.
    cdsVD_CotacaoAfterScroll();
}

void TfrmVD_Cotacao::btn_Procura_Condicao_PagamentoClick()
{
    if (!Editando_Registro())
        return;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Condicao_Pagamento"), this, [](QWidget &procura) { procura.setProperty("Operacao_de_Venda", true); },
        [this](QWidget &procura) {
            // No choice comes back as a value below 1 and clears the condition, so the field holds
            // null and not 0. The text is taken from the window in both cases.
            const int condicao = procura.property("Condicao_Selecionada").toInt();
            if (condicao < 1)
                Campo("ID_Condicao_Pagamento")->clear();
            else
                Campo("ID_Condicao_Pagamento")->setAsInteger(condicao);
            edtCondicao_Pagamento->setText(procura.property("Descricao_Resu_Cond_Pagto").toString());
        });
}

void TfrmVD_Cotacao::btnBuscarEmbalagemClick()
{
    if (!Editando_Registro())
        return;
    // Cleared before the search opens, so closing it without a choice leaves the quotation without
    // packaging.
    Campo("ID_Embalagem")->clear();
    edtEmbalagem->clear();
    QString codigo;
    QString descricaoEmbalagem;
    // The generic search expects the aliases Codigo and Descricao and returns the choice in the
    // last two arguments; an empty code means nothing was chosen.
    Abrir_Procura_Generica_Geral(QStringLiteral("Select ID_Embalagem as Codigo, Descricao_Embalagem as Descricao From PG_Embalagem"
                                                " Where ID_Empresa = ")
                                     + vx::sqlNumber(frmMain->Empresa_Atual)
                                     + QStringLiteral(" and Embalagem_Disponivel = 'S' Order By Descricao_Embalagem"),
                                 QStringLiteral("Procura de Embalagens"), codigo, descricaoEmbalagem);
    if (!codigo.trimmed().isEmpty()) {
        Campo("ID_Embalagem")->setAsInteger(codigo.trimmed().toLongLong());
        edtEmbalagem->setText(descricaoEmbalagem);
    }
}

void TfrmVD_Cotacao::btnBuscarQualidadeClick()
{
    // The search offers the qualities of the product's group, and that group is known only through
    // the product type.
    if (Campo("ID_Tipo_Produto")->isNull()) {
        vx::information(QStringLiteral("Informe o tipo de produto antes da qualidade do material!"));
        dblkpTipo_Produto->setFocus();
        return;
    }
    if (!Editando_Registro())
        return;
    const Qualidade_Escolhida escolha = Procurar_Qualidade_do_Grupo(this, Grupo_Produto());
    // As with the payment condition, a value below 1 means no choice and empties both the field
    // and the text.
    if (escolha.ID_Qualidade_Material < 1) {
        Campo("ID_Qualidade_Material_CT")->clear();
        edtQualidade->clear();
    } else {
        Campo("ID_Qualidade_Material_CT")->setAsInteger(escolha.ID_Qualidade_Material);
        edtQualidade->setText(escolha.Descricao);
    }
}

void TfrmVD_Cotacao::btnBuscar_LoteClick()
{
    if (!Editando_Registro())
        return;
    // What is already filled in is read first and offered to the stock list as suggested filters.
    const int grupo = Grupo_Produto();
    const qint64 tipo = Campo("ID_Tipo_Produto")->asInteger();
    const qint64 qualidade = Campo("ID_Qualidade_Material_CT")->asInteger();
    // A group of 0 stands for no quality chosen and is not passed on, so the stock list gets no
    // suggestion for it.
    const int grupoQualidade = qualidade > 0 ? Retornar_Grupo_Qualidade_Material(int(qualidade)) : 0;
    const QString decapado = Campo("Material_Decapado")->asString();
    const double espessura = Campo("Espessura_CT")->asDecimal().toDouble();
    const double largura = Campo("Largura_CT")->asDecimal().toDouble();
    // The ids start at 0 and the series empty, so if the window returns nothing the test further
    // down sees that no lot was chosen.
    struct {
        QString Serie_Lote;
        qint64 ID_Lote = 0, ID_Almoxarifado = 0, ID_Terceiro = 0;
        vx::Decimal Saldo_Disponivel_Lote;
    } lista;
    vx::WindowRegistry::instance().open(
        TfrmLista_de_Saldos_em_Estoque::nomeJanela(), this,
        [&](QWidget &janela) {
            janela.setProperty("ID_Grupo_Produto_Sugerido", grupo);
            janela.setProperty("ID_Tipo_Produto_Sugerido", tipo);
            if (grupoQualidade > 0)
                janela.setProperty("ID_Grupo_Qualidade_Material_Sugerido", grupoQualidade);
            janela.setProperty("Decapado_Sugerido", decapado);
            janela.setProperty("Espessura_Sugerido", espessura);
            janela.setProperty("Largura_Sugerido", largura);
        },
        [&](QWidget &janela) {
            lista.Serie_Lote = janela.property("Serie_Lote").toString();
            lista.ID_Lote = janela.property("ID_Lote").toLongLong();
            lista.ID_Almoxarifado = janela.property("ID_Almoxarifado").toLongLong();
            lista.ID_Terceiro = janela.property("ID_Terceiro").toLongLong();
            lista.Saldo_Disponivel_Lote = Decimal_da_Propriedade(janela.property("Saldo_Disponivel_Lote"));
        });
    // The previous lot is removed before the answer is examined: closing the list without choosing
    // leaves the quotation with no lot.
    for (const char *c : {"Serie_Lote_MP", "ID_Lote_MP", "ID_Almoxarifado_MP", "ID_Terceiro_MP"})
        Campo(c)->clear();
    edtLote->clear();
    edtDescricao_Lote->clear();
    if (lista.Serie_Lote.isEmpty() || lista.ID_Lote <= 0 || lista.ID_Almoxarifado <= 0 || lista.ID_Terceiro <= 0)
        return;
    Campo("Serie_Lote_MP")->setAsString(lista.Serie_Lote);
    Campo("ID_Lote_MP")->setAsInteger(lista.ID_Lote);
    Campo("ID_Almoxarifado_MP")->setAsInteger(lista.ID_Almoxarifado);
    Campo("ID_Terceiro_MP")->setAsInteger(lista.ID_Terceiro);
    Campo("Quantidade_Cotacao_Item_CT")->setAsDecimal(lista.Saldo_Disponivel_Lote);
    // Read by position: 0 thickness, 1 width, 2 pickled, 3 subgroup, 4 product type. The measures
    // come from the product here, whereas Preencher_pelo_Lote takes them from the lot.
    const Vetor_Dinamico_Padrao produto = Select_Generico_Linha_SVD(
        QStringLiteral("Select Coalesce(B.Espessura, 0), Coalesce(B.Largura, 0), B.Material_Decapado, C.ID_SubGrupo_Produto,"
                       " B.ID_Tipo_Produto"
                       "  From CE_Lote A, CE_Produto B, CE_Tipo_Produto C"
                       " Where A.ID_Empresa = %1 And A.Serie_Lote = %2 And A.ID_Lote = %3"
                       "   And B.ID_Produto = A.ID_Produto And C.ID_Tipo_Produto = B.ID_Tipo_Produto")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(lista.Serie_Lote), vx::sqlNumber(lista.ID_Lote)));
    // A lot whose product is not found keeps the lot fields and quantity only.
    if (produto.size() >= 5) {
        Campo("Espessura_CT")->setAsDecimal(decimalDaResposta(produto[0]));
        // A coil of 1000 gives a width of 1000; a product of another subgroup gets 1200 whatever
        // width it has on record.
        Campo("Largura_CT")->setAsDecimal(produto[3].toInt() == kSubGrupo_Bobina ? decimalDaResposta(produto[1])
                                                                              : vx::Decimal(kLargura_Padrao_do_Lote));
        // A blank value in the product keeps the choice already made on the form.
        if (!produto[2].trimmed().isEmpty())
            Campo("Material_Decapado")->setAsString(produto[2].trimmed());
        // A type chosen by the user is respected; the one from the lot only fills a gap.
        if (Campo("ID_Tipo_Produto")->isNull())
            Campo("ID_Tipo_Produto")->setAsInteger(produto[4].toLongLong());
    }
    Carregar_Descricoes_da_Cotacao();
}

void TfrmVD_Cotacao::rdbtnDecapado_SimClick()
{
    // Without this test a click on the radio button while browsing would try to write to a record
    // that is not being edited.
    if (Editando_Registro())
        Campo("Material_Decapado")->setAsString(QStringLiteral("S"));
}

void TfrmVD_Cotacao::rdbtnDecapado_NaoClick()
{
    if (Editando_Registro())
        Campo("Material_Decapado")->setAsString(QStringLiteral("N"));
}

void TfrmVD_Cotacao::dblkpTipo_ProdutoChange()
{
    if (!Editando_Registro())
        return;
    const bool zincado = Grupo_Produto() == kGrupo_Zincado;
    // A coating left over from a galvanised type would be saved with a product that cannot have
    // one, and its control is disabled just below, so the user could not remove it.
    if (!zincado && !Campo("Cod_Tipo_Revestimento")->isNull())
        Campo("Cod_Tipo_Revestimento")->clear();
    dblkpCod_Tipo_Revestimento->setEnabled(zincado);
}

// Puts the freight fields in agreement with the distribution type. It writes to the record, so it
// is called on insertion or from a handler that has tested the edit state.
void TfrmVD_Cotacao::Aplicar_Tipo_Distribuicao()
{
    const bool comFrete = Campo("ID_Tipo_Distribuicao")->asInteger() == kDistribuicao_com_Frete;
    vx::Field *tipoFrete = Campo("ID_Cotacao_Venda_Tipo_Frete");
    if (!comFrete) {
        if (!tipoFrete->isNull())
            tipoFrete->clear();
        if (!Campo("Custo_Cotacao_Venda_Tipo_Frete")->isNull())
            Campo("Custo_Cotacao_Venda_Tipo_Frete")->clear();
    }
    // Follows the distribution type in both directions; otherwise a requirement from one choice
    // would remain after the freight type was cleared and disabled by another.
    tipoFrete->setRequired(comFrete);
    // The party in charge of the freight is derived, not typed: 1 with freight and 2 without.
    Campo("ID_Responsavel_Frete")->setAsInteger(comFrete ? 1 : 2);
    dblkpCotacao_Tipo_Frete->setEnabled(comFrete && Editando_Registro());
}

void TfrmVD_Cotacao::dblkpID_Tipo_DistribuicaoChange()
{
    if (Editando_Registro())
        Aplicar_Tipo_Distribuicao();
}

void TfrmVD_Cotacao::dblkpCotacao_Tipo_FreteChange()
{
    if (!Editando_Registro())
        return;
    const vx::Field *tipo = Campo("ID_Cotacao_Venda_Tipo_Frete");
    if (tipo->isNull())
        return;
    // The cost is copied into the quotation at the moment of choice, so later changes to the
    // freight table do not alter it. A cleared freight type returns earlier and leaves the cost
    // untouched.
    const vx::Value custo = cdsVD_Cotacao_Tipo_Frete.lookup(QStringLiteral("ID_Cotacao_Venda_Tipo_Frete"), tipo->value(),
                                                            QStringLiteral("Custo_Cotacao_Venda_Tipo_Frete"));
    Campo("Custo_Cotacao_Venda_Tipo_Frete")->setAsDecimal(Decimal_da_Propriedade(custo.toString()));
}

void TfrmVD_Cotacao::dbcalcEspessura_CTExit()
{
    // While browsing, the grid is already filled on each change of record, so leaving a control
    // has nothing to update.
    if (Editando_Registro())
        Preencher_Grade_Sensibilidade();
}

void TfrmVD_Cotacao::edtPercentual_LucratividadeExit()
{
    // The edit test keeps a simple pass of the focus through the control from starting a
    // calculation on a record that is only being viewed.
    if (Editando_Registro())
        Calcular_Preco_pela_Lucratividade();
}

void TfrmVD_Cotacao::DBEdit24Exit()
{
    // The counterpart of the handler above: here the typed price is kept and the profitability
    // follows it.
    if (Editando_Registro())
        Calcular_Lucratividade_pelo_Preco();
}

void registerWindows_UfrmVD_Cotacao()
{
    // The text is the key under which other windows ask the registry for this one, so changing it
    // means changing those calls.
    vx::registerWindow<TfrmVD_Cotacao>(QStringLiteral("TfrmVD_Cotacao"));
}
