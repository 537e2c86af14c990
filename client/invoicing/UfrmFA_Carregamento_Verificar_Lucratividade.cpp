/*
 * Loads the items of one loading with a single select and works out the margins on the client, row
 * by row. The constructor declares the stored and calculated fields, attaches the calculation and
 * builds the grid; nothing is queried until the window is first shown. showEvent then takes the
 * loading's number from the property and calls Carregar_Lucratividade, which fills the dataset
 * behind the grid. A missing price or cost passes through the calculation as an empty optional and
 * ends as an empty cell instead of 0.
 */
#include "client/invoicing/UfrmFA_Carregamento_Verificar_Lucratividade.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>

#include <optional>

namespace {

using FT = vx::FieldType;

// The select's columns in grid order; the hidden ones feed the calculated columns.
const vx::FieldRow kVlc_Campos[] = {
    {"ID_Pedido_Venda", "P.V.", FT::Integer},
    {"ID_Pedido_Venda_Item", "Item", FT::Integer},
    {"Numero_de_Lote", "Lote", FT::String, 7},
    {"Descricao_Lote", "Descrição", FT::String, 100},
    {"Quantidade_Carregada", "Qtde. ", FT::BCD, 18, 3},
    {"Qtde_Pecas_Liberada", "Peças", FT::Integer},
    {"Valor_Unitario_Item_PV", "Valor Unitário", FT::BCD, 18, 5, vx::Hidden},
    {"Aliquota_ICMS_Item_PV", "Alíquota ICMS", FT::BCD, 18, 2, vx::Hidden},
    {"Faturamento_por_Pecas", "Faturamento por Peças", FT::FixedString, 1, 0, vx::Hidden},
    {"Quantidade_Liberada", "Qtde. Liberada", FT::BCD, 18, 3, vx::Hidden},
    {"Custo_Unitario_Aquisicao", "Custo Unit. Aquisição", FT::BCD, 18, 4},
    {"Custo_Unitario_Reposicao", "Custo Unit. Reposição", FT::BCD, 18, 2},
};

// Adds a decimal field that is no column of the select and is filled by onCalcFields. The title
// goes through fromUtf8 because it can hold accented letters, which fromLatin1 would garble.
vx::Field *vlcCalculado(vx::ClientDataSet &ds, const char *nome, const char *titulo, const char *formato)
{
    vx::Field *f = ds.addCalculatedField(QString::fromLatin1(nome), FT::BCD, 18);
    f->setPrecision(18, 5);
    f->setDisplayLabel(QString::fromUtf8(titulo));
    f->setDisplayFormat(QString::fromLatin1(formato));
    return f;
}

// Keeps null apart from 0: the plain Decimal of asDecimal could not tell the margin that a cost is
// missing.
std::optional<vx::Decimal> vlcDecimal(const vx::Field *f)
{
    if (f->isNull())
        return std::nullopt;
    return f->asDecimal();
}

// (sale value per unit - cost) / cost x 100; none when either is missing or the cost is 0.
std::optional<vx::Decimal> vlcMargem(const std::optional<vx::Decimal> &venda, const std::optional<vx::Decimal> &custo)
{
    if (!venda || !custo || custo->isZero())
        return std::nullopt;
    // A sale value of 2.00 against a cost of 1.60 gives 0.40 / 1.60 x 100 = 25; a sale below cost
    // gives a negative margin.
    return (*venda - *custo).divide(*custo, 10) * vx::Decimal(100);
}

// Rounds to the 5 decimals the calculated fields are declared with, and clears the field when
// there is no value so that no earlier result remains.
void vlcEscrever(vx::Field *f, const std::optional<vx::Decimal> &v)
{
    if (v)
        f->setAsDecimal(v->round(5));
    else
        f->clear();
}

} // namespace

TfrmFA_Carregamento_Verificar_Lucratividade::TfrmFA_Carregamento_Verificar_Lucratividade(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFA_Carregamento_Verificar_Lucratividade"));
    setWindowTitle(QStringLiteral("Verificação de Lucratividade por Carregamento"));
    vx::ClientDataSet &ds = cdsLucratividade;
    vx::declareFieldRows(ds, kVlc_Campos, [](int) { return QString(); });
    ds.fieldByName(QStringLiteral("Quantidade_Carregada"))->setDisplayFormat(QStringLiteral("#,##0.000"));
    ds.fieldByName(QStringLiteral("Qtde_Pecas_Liberada"))->setDisplayFormat(QStringLiteral("##0"));
    // Shows 2 of the 4 stored decimals, while the margin uses the stored cost: 1.6049 appears as
    // 1.60 but is calculated with as 1.6049.
    ds.fieldByName(QStringLiteral("Custo_Unitario_Aquisicao"))->setDisplayFormat(QStringLiteral("#,##0.00"));
    ds.fieldByName(QStringLiteral("Custo_Unitario_Reposicao"))->setDisplayFormat(QStringLiteral("#,##0.00"));
    vlcCalculado(ds, "Valor_Unitario_Liquido_PV", "Valor da Venda", "#,##0.00000");
    vlcCalculado(ds, "Valor_Venda_por_Unidade", "Valor da Venda por Unidade", "#,##0.00");
    vlcCalculado(ds, "Margem_Aquisicao", "Margem Aquisição %", "#,##0.00");
    vlcCalculado(ds, "Margem_Reposicao", "Margem Reposição", "#,##0.00");
    // The order matters: net price first, then the value per unit, then the two margins, which
    // start from the value per unit. Without a price both values stay empty and all four
    // calculated fields are cleared.
    ds.onCalcFields = [](vx::ClientDataSet &d) {
        const auto f = [&d](const char *nome) { return d.fieldByName(QString::fromLatin1(nome)); };
        std::optional<vx::Decimal> liquido, venda;
        if (const auto preco = vlcDecimal(f("Valor_Unitario_Item_PV"))) {
            // A missing ICMS rate counts as 0 and leaves the full price. A price of 10 at a rate
            // of 18 gives 10 - 180 / 100 = 8.20.
            const vx::Decimal icms = vlcDecimal(f("Aliquota_ICMS_Item_PV")).value_or(vx::Decimal());
            liquido = *preco - (*preco * icms).divide(vx::Decimal(100), 10);
            venda = liquido;
            // Billed by pieces: the released pieces' value spread over the released quantity.
            if (f("Faturamento_por_Pecas")->asString() == QLatin1String("S")) {
                // Here the net price is per piece. With 50 pieces at 8.20 and 205 released, the
                // value per unit is 410 / 205 = 2.00. A null or zero released quantity gives no
                // value per unit and so no margins, though the net price is still shown.
                const std::optional<vx::Decimal> liberada = vlcDecimal(f("Quantidade_Liberada"));
                const vx::Decimal pecas(f("Qtde_Pecas_Liberada")->asInteger());
                venda = liberada && !liberada->isZero() ? std::optional((pecas * *liquido).divide(*liberada, 10)) : std::nullopt;
            }
        }
        vlcEscrever(f("Valor_Unitario_Liquido_PV"), liquido);
        vlcEscrever(f("Valor_Venda_por_Unidade"), venda);
        vlcEscrever(f("Margem_Aquisicao"), vlcMargem(venda, vlcDecimal(f("Custo_Unitario_Aquisicao"))));
        vlcEscrever(f("Margem_Reposicao"), vlcMargem(venda, vlcDecimal(f("Custo_Unitario_Reposicao"))));
    };

    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtID_Carregamento = l1.field<QLineEdit>(QStringLiteral("Carregamento"), QStringLiteral("edtID_Carregamento"));
    edtID_Carregamento->setReadOnly(true);
    vx::fixWidthToDigits(edtID_Carregamento, 9);
    l1.stretch();
    dbgLucratividade = form.add(QStringLiteral("dbgLucratividade"), new vx::DBGrid(&dsLucratividade),
                                QStringLiteral("Lucratividade por Item"));
    dbgLucratividade->setReadOnly(true);
    dbgLucratividade->setMinimumHeight(260);
    // The order on screen, which differs from the select's: each margin follows its cost.
    // Valor_Venda_por_Unidade is not a column, so for items billed by pieces the margin rests on a
    // value other than the price shown.
    const char *colunas[] = {"ID_Pedido_Venda",       "ID_Pedido_Venda_Item",     "Numero_de_Lote",   "Descricao_Lote",
                             "Quantidade_Carregada",  "Qtde_Pecas_Liberada",      "Valor_Unitario_Liquido_PV",
                             "Custo_Unitario_Aquisicao", "Margem_Aquisicao",      "Custo_Unitario_Reposicao", "Margem_Reposicao"};
    std::vector<vx::DBGridColumn> grade;
    for (const char *c : colunas)
        grade.push_back({.fieldName = QString::fromLatin1(c)});
    dbgLucratividade->setColumns(grade);
    setProperty("ID_Carregamento_Selecionado", ID_Carregamento_Selecionado);
}

void TfrmFA_Carregamento_Verificar_Lucratividade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window is shown again, so the flag limits the query to
    // the first. It is set before loading, hence a load that fails is not repeated on the next
    // show.
    if (carregado_)
        return;
    carregado_ = true;
    vx::takeProperty(this, "ID_Carregamento_Selecionado", ID_Carregamento_Selecionado);
    vx::guarded([this] { Carregar_Lucratividade(); });
}

void TfrmFA_Carregamento_Verificar_Lucratividade::Carregar_Lucratividade()
{
    edtID_Carregamento->setText(QString::number(ID_Carregamento_Selecionado));
    if (ID_Carregamento_Selecionado <= 0)
        return;
    // The lot number is the series followed by the ID padded to six digits: series A and ID 123
    // give A000123. The replacement cost is a scalar subselect, so it must find at most one row
    // per item; with none it is null, and the item stays listed without that margin. The column
    // names must match kVlc_Campos.
    const QString sentenca =
        QStringLiteral("Select X.ID_Pedido_Venda, X.ID_Pedido_Venda_Item,"
                       " L.Serie_Lote + Right('000000' + Convert(varchar, L.ID_Lote), 6) as Numero_de_Lote, L.Descricao_Lote,"
                       " I.Quantidade_Carregada, X.Qtde_Pecas_Liberada, V.Valor_Unitario_Item_PV, V.Aliquota_ICMS_Item_PV,"
                       " V.Faturamento_por_Pecas, X.Quantidade_Liberada, L.Custo_Unitario_Aquisicao,"
                       " (Select C.Custo_Unitario_Reposicao_MP From VD_Ficha_Tec_Cliente_Produto F"
                       " Inner Join VD_Ficha_Tec_Cliente_Custo_MP C On C.ID_Terceiro = F.ID_Terceiro and C.ID_Produto = F.ID_Produto"
                       " and C.Cod_Materia_Prima_Cliente = F.Cod_Materia_Prima_Cliente"
                       " Where F.ID_Empresa = P.ID_Empresa and F.ID_Terceiro = P.ID_Terceiro and F.ID_Produto = V.ID_Produto"
                       " and F.Codigo_Material_Cliente = V.Codigo_Material_no_Cliente) as Custo_Unitario_Reposicao"
                       " From FA_Carregamento_Item I"
                       " Inner Join PR_Expedicao X On X.ID_Empresa = I.ID_Empresa and X.ID_Expedicao = I.ID_Expedicao"
                       " Inner Join CE_Lote L On L.ID_Empresa = X.ID_Empresa and L.Serie_Lote = X.Serie_Lote and L.ID_Lote = X.ID_Lote"
                       " Inner Join VD_Pedido_Item V On V.ID_Pedido_Venda = X.ID_Pedido_Venda and V.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item"
                       " Inner Join VD_Pedido P On P.ID_Pedido_Venda = X.ID_Pedido_Venda"
                       " Where I.ID_Carregamento = %1 and I.ID_Status_Carregamento_Item = 1 and X.ID_Lote is not Null"
                       " Order By L.Serie_Lote, L.ID_Lote")
            .arg(vx::sqlNumber(ID_Carregamento_Selecionado));
    Mensagem_Aguarde aguarde;
    Abrir_Tabela(cdsLucratividade, QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento_Item"), sentenca);
}

void registerWindows_UfrmFA_Carregamento_Verificar_Lucratividade()
{
    vx::registerWindow<TfrmFA_Carregamento_Verificar_Lucratividade>(QStringLiteral("TfrmFA_Carregamento_Verificar_Lucratividade"));
}
