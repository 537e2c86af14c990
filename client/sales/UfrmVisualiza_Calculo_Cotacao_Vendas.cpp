/*
 * Shows how the server arrives at the price of one order item. The constructor builds the result
 * edits from a table that later also drives the copying of the reply. The first show takes in the
 * opener's properties, loads the order's data with one query, fills the freight list where it
 * applies and calculates at once; the button repeats only the calculation. The result edits double
 * as working state: the margin, the commission and the sensitivity grids read figures back from
 * them, so the order of the writes in Calcular_Cotacao matters.
 */
#include "client/sales/UfrmVisualiza_Calculo_Cotacao_Vendas.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int kDistribuicao_Com_Frete_Visualiza = 2;

// The result block: caption, reply element, and what follows the edit.
struct Resultado_Visualiza {
    const char *Rotulo;
    // Serves as the key in Resultados, as part of the object names and as the element looked up in
    // the reply, so the three stay in step.
    const char *Elemento;
    const char *Sufixo;
};
// The order here is the order on screen, three to a row, so the 21 entries make seven rows. An
// element that Calcular_Cotacao names in code must have an entry here, because Resultados[...]
// with a key the map lacks would insert a null pointer.
const Resultado_Visualiza kResultados_Visualiza[] = {
    {"Preço Base: ", "preco_base_de_venda", ""},
    {"Extra (Espes./Larg.): ", "perc_extra_espessura_largura", "%"},
    {"Espessura Fora Padrão: ", "perc_extra_espessura", "%"},
    {"Largura Fora Padrão: ", "perc_extra_largura", "%"},
    {"Decapagem: ", "perc_extra_decapagem", "%"},
    {"Perc. Extra Qualidade: ", "perc_extra_qualidade", "%"},
    {"Revestimento: ", "perc_extra_revestimento", "%"},
    {"Tx. Financ. Usina: ", "taxa_financeira_usina", "%"},
    {"Valor ICMS: ", "valor_icms", ""},
    {"Valor Frete Compra: ", "valor_frete_compra", ""},
    {"Pis/Cofins/CPMF: ", "pis_cofins_cpmf", "%"},
    {"Custo Base: ", "valor_de_custo", ""},
    {"Custo Fabricação: ", "perc_custo_fabricacao", "%"},
    {"Custo Embalagem: ", "custo_embalagem", ""},
    {"Frete para Entrega: ", "custo_frete_para_entrega", ""},
    {"Prazo de Pagamento: ", "prazo_de_pagamento", "dias"},
    {"Tx. Financ. Venda: ", "taxa_financeira_venda", "%"},
    {"Valor Custo Unitário: ", "valor_custo_unitario", ""},
    {"Lucratividade: ", "lucratividade", "%"},
    {"Comissão: ", "percentual_de_comissao", "%"},
    {"Valor Unitário Venda: ", "valor_unitario_venda", ""},
};

// Elements shown only when the reply carries them.
bool Opcional_Visualiza(const QString &elemento)
{
    // For these two an absent element leaves the edit unwritten. The other edits that the copy
    // loop handles are set from Valor without asking whether the element is present.
    return elemento == QLatin1String("perc_extra_decapagem") || elemento == QLatin1String("custo_frete_para_entrega");
}

} // namespace

TfrmVisualiza_Calculo_Cotacao_Vendas::TfrmVisualiza_Calculo_Cotacao_Vendas(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVisualiza_Calculo_Cotacao_Vendas"));
    setWindowTitle(QStringLiteral("Cálculo de Cotação de Vendas"));
    auto *principal = new QHBoxLayout(this);
    auto *esquerda = new QWidget;
    principal->addWidget(esquerda);
    vx::FormBuilder form(esquerda);
    auto somenteLeitura = [](QLineEdit *e, int largura) {
        e->setReadOnly(true);
        e->setFixedWidth(largura);
        return e;
    };
    auto d1 = form.row();
    edtICMS = somenteLeitura(d1.field<QLineEdit>(QStringLiteral("ICMS"), QStringLiteral("edtICMS")), 60);
    edtCondicao_Pagamento = somenteLeitura(d1.field<QLineEdit>(QStringLiteral("Condição de Pagamento"), QStringLiteral("edtCondicao_Pagamento")), 180);
    edtTipo_Distribuicao = somenteLeitura(d1.field<QLineEdit>(QStringLiteral("Tipo de Distribuição"), QStringLiteral("edtTipo_Distribuicao")), 160);
    d1.stretch();
    auto d2 = form.row();
    edtTipo_Produto = somenteLeitura(d2.field<QLineEdit>(QStringLiteral("Tipo de Produto"), QStringLiteral("edtTipo_Produto")), 200);
    edtQualidade = somenteLeitura(d2.field<QLineEdit>(QStringLiteral("Qualidade"), QStringLiteral("edtQualidade")), 160);
    edtEmbalagem = somenteLeitura(d2.field<QLineEdit>(QStringLiteral("Tipo de Embalagem"), QStringLiteral("edtEmbalagem")), 160);
    d2.stretch();
    auto d3 = form.row();
    // The one edit the user can type in. Comando_Calculo takes the width from here and not from
    // the Largura field, so a typed width reaches the server.
    edtLargura = d3.field(QStringLiteral("Largura"), QStringLiteral("edtLargura"), new vx::DBCalcEdit);
    edtLargura->setDisplayFormat(QStringLiteral("0.00"));
    edtLargura->setFixedWidth(90);
    dblkpCotacao_Tipo_Frete = d3.field<QComboBox>(QStringLiteral("Cotação Tipo Frete"), QStringLiteral("dblkpCotacao_Tipo_Frete"));
    dblkpCotacao_Tipo_Frete->setFixedWidth(180);
    connect(dblkpCotacao_Tipo_Frete, &QComboBox::activated, this, [this] { dblkpCotacao_Tipo_FreteChange(); });
    edtCusto_Frete = somenteLeitura(d3.field<QLineEdit>(QStringLiteral("Custo Frete"), QStringLiteral("edtCusto_Frete")), 80);
    Button1 = d3.button(QStringLiteral("Button1"), QStringLiteral("CALCULAR"), [this] { Button1Click(); });
    d3.stretch();

    auto gbResultado = form.group(QStringLiteral("gbResultado"), QStringLiteral("Resultado"));
    int coluna = 0;
    vx::FormBuilder linha = gbResultado.row();
    for (const Resultado_Visualiza &r : kResultados_Visualiza) {
        // The break comes before the next entry and not after the third, so a table whose length
        // divides by three leaves no empty row at the end.
        if (coluna == 3) {
            linha.stretch();
            linha = gbResultado.row();
            coluna = 0;
        }
        auto *e = linha.field(QString::fromUtf8(r.Rotulo), QStringLiteral("edt_") + QString::fromLatin1(r.Elemento), new vx::DBCalcEdit);
        e->setDisplayFormat(QStringLiteral("0.00"));
        e->setReadOnly(true);
        e->setFixedWidth(90);
        if (*r.Sufixo)
            linha.add<QLabel>(QStringLiteral("lbl_") + QString::fromLatin1(r.Elemento))->setText(QString::fromUtf8(r.Sufixo));
        Resultados[QString::fromLatin1(r.Elemento)] = e;
        ++coluna;
    }
    linha.stretch();
    form.stretch();

    Grades = Criar_Grades_Sensibilidade(this);
    auto *grades = new QVBoxLayout;
    grades->addWidget(Grades.sgTitulo);
    grades->addWidget(Grades.sgSensibilidade);
    grades->addStretch();
    principal->addLayout(grades);
}

// Copies the properties into the fields of the same names. One that was not set gives an invalid
// QVariant and leaves the field's default, for example Valor_Unitario at 0, which then counts as
// an item without a price.
void TfrmVisualiza_Calculo_Cotacao_Vendas::Ler_Propriedades()
{
    auto inteiro = [this](const char *nome, int &destino) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            destino = int(v.toLongLong());
    };
    auto decimal = [this](const char *nome, vx::Decimal &destino) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            destino = Decimal_da_Propriedade(v);
    };
    inteiro("ID_Pedido_Venda", ID_Pedido_Venda);
    inteiro("ID_Produto", ID_Produto);
    inteiro("ID_Qualidade_Material", ID_Qualidade_Material);
    inteiro("ID_Embalagem", ID_Embalagem);
    decimal("Espessura", Espessura);
    decimal("Largura", Largura);
    decimal("Aliquota_ICMS", Aliquota_ICMS);
    decimal("Valor_Unitario", Valor_Unitario);
    vx::takeProperty(this, "Cod_Tipo_Revestimento", Cod_Tipo_Revestimento);
}

void TfrmVisualiza_Calculo_Cotacao_Vendas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event whenever the window appears again. A second FormShow would add the
    // freight items twice and overwrite a width the user had typed.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

// The order of the steps is fixed: the properties come first, since the query is built from their
// ids, then the order's data and the freight list, and the calculation last, since its request
// uses all of them, the width edit included.
void TfrmVisualiza_Calculo_Cotacao_Vendas::FormShow()
{
    Ler_Propriedades();
    const QString produto = vx::sqlNumber(ID_Produto);
    // The nine values are picked below by position, so a column added in the middle shifts the
    // indexes. The left joins keep the row when the order has no payment condition or distribution
    // type. Product, quality and packing are looked up by this dialog's own ids, not through the
    // order.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select A.ID_Condicao_Pagamento, B.Descricao_Resu_Cond_Pagto, A.ID_Tipo_Distribuicao, C.Descricao_Tipo_Distribuicao,"
                       " (Select T.Descricao_Tipo_Produto From CE_Produto P, CE_Tipo_Produto T"
                       "   Where P.ID_Produto = %2 And T.ID_Tipo_Produto = P.ID_Tipo_Produto),"
                       " (Select P.ID_Tipo_Produto From CE_Produto P Where P.ID_Produto = %2),"
                       " (Select P.Material_Decapado From CE_Produto P Where P.ID_Produto = %2),"
                       " (Select Q.Descricao_Qualidade_Material From CQ_Qualidade_Material Q Where Q.ID_Qualidade_Material = %3),"
                       " (Select E.Descricao_Embalagem From PG_Embalagem E Where E.ID_Embalagem = %4)"
                       "  From VD_Pedido A"
                       "  Left Join PG_Condicao_Pagamento B On B.ID_Condicao_Pagamento = A.ID_Condicao_Pagamento"
                       "  Left Join PG_Tipo_Distribuicao C On C.ID_Tipo_Distribuicao = A.ID_Tipo_Distribuicao"
                       " Where A.ID_Pedido_Venda = %1")
            .arg(vx::sqlNumber(ID_Pedido_Venda), produto, vx::sqlNumber(ID_Qualidade_Material), vx::sqlNumber(ID_Embalagem)));
    // An order that is not found leaves the order's data empty and the ids 0.
    if (linha.size() >= 9) {
        ID_Condicao_Pagamento = linha[0].trimmed().toInt();
        edtCondicao_Pagamento->setText(linha[1].trimmed());
        ID_Tipo_Distribuicao = linha[2].trimmed().toInt();
        edtTipo_Distribuicao->setText(linha[3].trimmed());
        edtTipo_Produto->setText(linha[4].trimmed());
        ID_Tipo_Produto = linha[5].trimmed().toInt();
        Material_Decapado = linha[6].trimmed();
        edtQualidade->setText(linha[7].trimmed());
        edtEmbalagem->setText(linha[8].trimmed());
        if (ID_Tipo_Distribuicao == kDistribuicao_Com_Frete_Visualiza) {
            Abrir_Tabela(cdsCotacao_Tipo_Frete, QStringLiteral("SVD"), QStringLiteral("dspVD_Cotacao_Tipo_Frete"),
                         QStringLiteral("Select ID_Cotacao_Venda_Tipo_Frete, Descr_Cotacao_Venda_Tipo_Frete, Custo_Cotacao_Venda_Tipo_Frete"
                                        " From VD_Cotacao_Tipo_Frete Where ID_Empresa = ")
                             + vx::sqlNumber(frmMain->Empresa_Atual));
            // The blank first item becomes the current one, so no freight type counts as chosen at
            // the start and the first request carries no freight cost.
            dblkpCotacao_Tipo_Frete->addItem(QString(), QString());
            // Each item carries its cost as decimal text and not its id, so the request can be
            // built from currentData without going back to the dataset.
            for (cdsCotacao_Tipo_Frete.first(); !cdsCotacao_Tipo_Frete.eof(); cdsCotacao_Tipo_Frete.next())
                dblkpCotacao_Tipo_Frete->addItem(cdsCotacao_Tipo_Frete.fieldByName(QStringLiteral("Descr_Cotacao_Venda_Tipo_Frete"))->asString(),
                                                 cdsCotacao_Tipo_Frete.fieldByName(QStringLiteral("Custo_Cotacao_Venda_Tipo_Frete"))->asDecimal().toString());
        }
    }
    edtICMS->setText(vx::floatToStr(Aliquota_ICMS));
    edtLargura->setValue(Largura);
    Calcular_Cotacao();
}

void TfrmVisualiza_Calculo_Cotacao_Vendas::Button1Click()
{
    Calcular_Cotacao();
}

void TfrmVisualiza_Calculo_Cotacao_Vendas::dblkpCotacao_Tipo_FreteChange()
{
    const vx::Decimal custo = Decimal_da_Propriedade(dblkpCotacao_Tipo_Frete->currentData());
    // The text is tested and not the number, so a freight type that costs 0 shows a formatted zero
    // while the blank item shows nothing.
    edtCusto_Frete->setText(dblkpCotacao_Tipo_Frete->currentData().toString().isEmpty() ? QString()
                                                                                          : vx::formatFloat(QStringLiteral("0.00"), custo));
}

QString TfrmVisualiza_Calculo_Cotacao_Vendas::Comando_Calculo() const
{
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("retornar_calculo_item_vd_cotacao"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(xml, QStringLiteral("espessura"), vx::xmlNumber(Espessura));
    Adicionar_Elemento_XML(xml, QStringLiteral("largura"), vx::xmlNumber(edtLargura->value()));
    Adicionar_Elemento_XML(xml, QStringLiteral("cod_tipo_revestimento"), Cod_Tipo_Revestimento);
    Adicionar_Elemento_XML(xml, QStringLiteral("id_qualidade_material"), QString::number(ID_Qualidade_Material));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_embalagem"), QString::number(ID_Embalagem));
    Adicionar_Elemento_XML(xml, QStringLiteral("aliquota_icms"), vx::xmlNumber(Aliquota_ICMS));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_tipo_produto"), QString::number(ID_Tipo_Produto));
    Adicionar_Elemento_XML(xml, QStringLiteral("material_decapado"), Material_Decapado);
    Adicionar_Elemento_XML(xml, QStringLiteral("id_condicao_pagamento"), QString::number(ID_Condicao_Pagamento));
    const vx::Decimal frete = Decimal_da_Propriedade(dblkpCotacao_Tipo_Frete->currentData());
    // Without a cost above zero the element is left out rather than sent as 0, so a freight type
    // that costs 0 makes the same request as none chosen.
    if (frete > vx::Decimal())
        Adicionar_Elemento_XML(xml, QStringLiteral("custo_cotacao_venda_tipo_frete"), vx::xmlNumber(frete));
    return Texto_Comando_XML(xml);
}

// Sends the request and spreads the reply over the edits. For an item without a price the server's
// sale price and commission are shown and the margin is not written. For an item with a price that
// price is shown, and the margin and commission are worked out here from the unit cost in the
// reply.
void TfrmVisualiza_Calculo_Cotacao_Vendas::Calcular_Cotacao()
{
    const Resposta_Calculo_Cotacao resposta = Enviar_Calculo_Cotacao(Comando_Calculo(), false);
    if (resposta.Copiar()) {
        for (const Resultado_Visualiza &r : kResultados_Visualiza) {
            const QString elemento = QString::fromLatin1(r.Elemento);
            if (elemento == QLatin1String("lucratividade") || elemento == QLatin1String("valor_unitario_venda")
                || elemento == QLatin1String("percentual_de_comissao"))
                continue;
            if (Opcional_Visualiza(elemento) && !resposta.Presente(elemento))
                continue;
            Resultados[elemento]->setValue(resposta.Valor(elemento));
        }
        // Yellow marks a reply whose quality extra tests false. The normal colour is set again by
        // a later calculation that brings one.
        Colorir_Fundo_Edit(Resultados[QStringLiteral("perc_extra_qualidade")],
                          resposta.Valor(QStringLiteral("perc_extra_qualidade")) ? palette().color(QPalette::Base) : QColor(Qt::yellow));
        if (Valor_Unitario <= vx::Decimal()) {
            Resultados[QStringLiteral("valor_unitario_venda")]->setValue(resposta.Valor(QStringLiteral("valor_unitario_venda")));
            Resultados[QStringLiteral("percentual_de_comissao")]->setValue(resposta.Valor(QStringLiteral("percentual_de_comissao")));
        } else {
            Resultados[QStringLiteral("valor_unitario_venda")]->setValue(Valor_Unitario);
            // Price and cost are rounded to three places before the division, with a tie going to
            // the even digit: 2.3445 becomes 2.344 and 2.3455 becomes 2.346. The price shown in
            // the edit is not rounded here.
            const vx::Decimal preco = Valor_Unitario.round(3, vx::Rounding::HalfEven);
            // Read back from the edit, so the copy loop must have run first. A cost such as 0.0004
            // rounds to 0.000 and takes the branch for zero.
            const vx::Decimal custo = Resultados[QStringLiteral("valor_custo_unitario")]->value().round(3, vx::Rounding::HalfEven);
            // Over a unit cost of 0 the price gives no margin: neither it nor a commission is shown.
            if (custo.isZero()) {
                Resultados[QStringLiteral("lucratividade")]->setValue(std::nullopt);
                Resultados[QStringLiteral("percentual_de_comissao")]->setValue(std::nullopt);
            } else {
                // The margin is a percentage over cost: a price of 5.000 on a cost of 3.000 gives
                // about 1.6667, less 1 and times 100, so 66.67. It has to be in its edit before
                // the commission is looked up from it.
                Resultados[QStringLiteral("lucratividade")]->setValue(
                    ((preco.divide(custo, 10) - vx::Decimal(1)) * vx::Decimal(100)).round(2));
                Calcular_Comissao_pela_Margem();
            }
        }
    }
    // Runs even when the reply was not copied; the grids then follow the unit cost still in the
    // edit.
    Preencher_Grade_Sensibilidade();
}

void TfrmVisualiza_Calculo_Cotacao_Vendas::Calcular_Comissao_pela_Margem()
{
    // This is SQL text and not a value: it is handed over as a subselect that finds the product's
    // group through its product type.
    const QString grupo = QStringLiteral("(Select T.ID_Grupo_Produto From CE_Produto P, CE_Tipo_Produto T"
                                         " Where P.ID_Produto = %1 And T.ID_Tipo_Produto = P.ID_Tipo_Produto)")
                              .arg(vx::sqlNumber(ID_Produto));
    Resultados[QStringLiteral("percentual_de_comissao")]->setValue(
        Comissao_da_Faixa_de_Lucratividade(grupo, Resultados[QStringLiteral("lucratividade")]->value()));
}

void TfrmVisualiza_Calculo_Cotacao_Vendas::Preencher_Grade_Sensibilidade()
{
    Preencher_Grades_Sensibilidade(Grades, Resultados[QStringLiteral("valor_custo_unitario")]->value());
}

void registerWindows_UfrmVisualiza_Calculo_Cotacao_Vendas()
{
    // The text is the name by which an opener asks for the window, so the two have to change
    // together.
    vx::registerWindow<TfrmVisualiza_Calculo_Cotacao_Vendas>(QStringLiteral("TfrmVisualiza_Calculo_Cotacao_Vendas"));
}
