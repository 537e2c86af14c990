/*
 * Prints a master and detail report from two data sets, an invoice's items and the lengths of the
 * current item. The constructor lays out the bands once, and their expressions read the stored
 * header texts and the rows only when the report is laid out. Procurar_Itens_NF binds both data
 * sets, and from then on a scroll of the items reopens the lengths for the new current item, which
 * feeds the sub-detail. The caller sets the four ID fields first, then calls Procurar_Itens_NF and
 * last Visualizar, which fetches the customer's lines before the preview opens.
 */
#include "client/invoicing/UrptRomaneio_de_Nota_Fiscal.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"

using namespace vx::report;

// The handlers and the report's expressions set up here capture this, so the object must stay at
// the same address for as long as its data sets and its report are in use.
TrptRomaneio_de_Nota_Fiscal::TrptRomaneio_de_Nota_Fiscal(QWidget *owner) : owner_(owner)
{
    // The column is not in the select: it is computed for each row from the order and the order
    // line, so that the detail band can print it like a stored field.
    cdsFA_Nota_Fiscal_Item.addCalculatedField(QStringLiteral("PV_Item"), vx::FieldType::String, 15);
    cdsFA_Nota_Fiscal_Item.onCalcFields = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("PV_Item"))
            ->setAsString(PV_Item(*ds.fieldByName(QStringLiteral("ID_Pedido_Venda")), *ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))));
    };
    cdsFA_Nota_Fiscal_Item.afterScroll = [this](vx::ClientDataSet &) { cdsFA_Nota_Fiscal_ItemAfterScroll(); };
    Montar_Relatorio();
}

QString TrptRomaneio_de_Nota_Fiscal::PV_Item(const vx::Field &Pedido, const vx::Field &Item)
{
    // Both halves are needed: an item with an order but no order line prints a blank cell, not
    // half a reference.
    if (Pedido.isNull() || Item.isNull())
        return QString();
    return Preencher_Zeros_Esquerda(QString::number(Pedido.asInteger()), 6) + QLatin1Char('/')
           + Preencher_Zeros_Esquerda(QString::number(Item.asInteger()), 2);
}

// Only the complement is optional, and its separator goes with it: with an empty complement the
// number is followed directly by the district. The other parts keep their separators even when
// they are empty.
QString TrptRomaneio_de_Nota_Fiscal::Linha_Endereco(const QString &Endereco, const QString &Numero, const QString &Complemento,
                                                    const QString &Bairro, const QString &CEP, const QString &Municipio,
                                                    const QString &Estado)
{
    QString linha = QStringLiteral("Endereço: ") + Endereco + QStringLiteral(", ") + Numero;
    if (!Complemento.isEmpty())
        linha += QStringLiteral(" - ") + Complemento;
    return linha + QStringLiteral(" - ") + Bairro + QStringLiteral(" - CEP: ") + CEP + QStringLiteral(" - ") + Municipio
           + QStringLiteral(" - ") + Estado;
}

// The first call binds each data set through Abrir_Tabela; a later call finds the provider name
// already set and only reopens the items with the new select. The lengths start on a neutral
// filter, which the scroll handler replaces with the current item's keys.
void TrptRomaneio_de_Nota_Fiscal::Procurar_Itens_NF()
{
    // The lengths are bound before the items: opening the items scrolls to the first one.
    if (cdsFA_Nota_Fiscal_Item_Comprimento.providerName().isEmpty())
        Abrir_Tabela(cdsFA_Nota_Fiscal_Item_Comprimento, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item_Comprimento"),
                     QStringLiteral("Select *  From FA_Nota_Fiscal_Item_Comprimento  Where ID_Empresa = 0"));
    // Exists keeps an item once however many lengths it has, where a join would repeat it for each
    // length. The lot code is the trimmed series and the number padded to six digits: series A and
    // lot 123 give A000123.
    const QString sentenca =
        QStringLiteral("Select I.*, LTrim(RTrim(I.Serie_Lote_Item_Fat)) + Right('000000' + Cast(I.ID_Lote_Item_Fat as VarChar(6)), 6) as Lote"
                       "  From FA_Nota_Fiscal_Item I"
                       "  Where I.ID_Serie = %1 and I.ID_Nota_Fiscal = %2 and I.ID_Empresa = %3"
                       "    and Exists (Select 1 From FA_Nota_Fiscal_Item_Comprimento C"
                       "                 Where C.ID_Serie = I.ID_Serie and C.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                       "                   and C.ID_Nota_Fiscal_Item = I.ID_Nota_Fiscal_Item and C.ID_Empresa = I.ID_Empresa)"
                       "  Order By I.ID_Nota_Fiscal_Item")
            .arg(vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal), vx::sqlNumber(ID_Empresa));
    if (cdsFA_Nota_Fiscal_Item.providerName().isEmpty())
        Abrir_Tabela(cdsFA_Nota_Fiscal_Item, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"), sentenca);
    else
        Reabrir_Tabela(cdsFA_Nota_Fiscal_Item, sentenca);
    // Called directly as well, so the lengths match the current item, or an empty item list,
    // whether or not the open above caused a scroll.
    cdsFA_Nota_Fiscal_ItemAfterScroll();
}

void TrptRomaneio_de_Nota_Fiscal::cdsFA_Nota_Fiscal_ItemAfterScroll()
{
    // A scroll that comes before the lengths have a provider has nothing to reopen and is ignored.
    if (!cdsFA_Nota_Fiscal_Item_Comprimento.active() && cdsFA_Nota_Fiscal_Item_Comprimento.providerName().isEmpty())
        return;
    // With no current item the four keys are 0, so no field is read from an empty data set.
    const auto inteiro = [this](const char *campo) {
        return cdsFA_Nota_Fiscal_Item.isEmpty() ? qint64(0) : cdsFA_Nota_Fiscal_Item.fieldByName(QString::fromLatin1(campo))->asInteger();
    };
    // The keys come from the current item and not from the form's ID fields, which is what makes
    // the lengths follow the row being printed. They print in ascending order of length.
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Item_Comprimento,
                   QStringLiteral("Select *  From FA_Nota_Fiscal_Item_Comprimento  Where ID_Serie = %1 and ID_Nota_Fiscal = %2"
                                  " and ID_Nota_Fiscal_Item = %3 and ID_Empresa = %4  Order By Comprimento_Nota_Fiscal_Item")
                       .arg(vx::sqlNumber(inteiro("ID_Serie")), vx::sqlNumber(inteiro("ID_Nota_Fiscal")),
                            vx::sqlNumber(inteiro("ID_Nota_Fiscal_Item")), vx::sqlNumber(inteiro("ID_Empresa"))));
}

// Stores the three texts that the page header's expressions return, so it has to run before the
// report is laid out.
void TrptRomaneio_de_Nota_Fiscal::qrpRomaneio_de_Nota_FiscalBeforePrint()
{
    titulo_ = QStringLiteral("Romaneio da NF: ") + Preencher_Zeros_Esquerda(QString::number(ID_Nota_Fiscal), 6);
    // The left joins keep the customer's row even when its municipality or state is not
    // registered. The column order matters: the results are read by position below.
    const Vetor_Dinamico_Padrao c = Select_Generico_Linha_SFA(
        QStringLiteral("Select T.Razao_Social, T.Endereco, T.Numero, T.Complemento, T.Bairro, T.CEP, M.Nome_Municipio, E.Sigla_Estado"
                       "  From PG_Terceiro T"
                       "  Left Join PG_Municipio M On M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado and M.ID_Municipio = T.ID_Municipio"
                       "  Left Join PG_Estado E On E.ID_Pais = T.ID_Pais and E.Codigo_Estado = T.Codigo_Estado"
                       "  Where T.ID_Terceiro = %1")
            .arg(vx::sqlNumber(ID_Terceiro)));
    // Fewer than eight values means no customer row was read. Both lines are cleared so that those
    // of an earlier customer are not printed again.
    if (c.size() < 8) {
        cliente_.clear();
        endereco_.clear();
        return;
    }
    cliente_ = QStringLiteral("Cliente: ") + c.at(0);
    endereco_ = Linha_Endereco(c.at(1), c.at(2), c.at(3).trimmed(), c.at(4), c.at(5), c.at(6), c.at(7));
}

// Positions and sizes are in millimetres. The A4 width of 210 less two margins of 10 leaves 190,
// the width of the box, the rules and the full-width texts.
void TrptRomaneio_de_Nota_Fiscal::Montar_Relatorio()
{
    Report &r = qrpRomaneio_de_Nota_Fiscal;
    r.setTitle(QStringLiteral("Romaneios de Notas Fiscais"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 10, 10, 10));
    r.setSource(&itens_);
    r.setPrintIfEmpty(false); // an invoice without lengths gives no page

    Band &cab = r.pageHeader();
    cab.setHeight(26);
    cab.addText(QStringLiteral("qrlTitulo"), {0, 0, 190, 6}).setExpression([this](const ReportContext &) { return titulo_; }).setFontSize(11).setBold(true).setAlignment(Qt::AlignHCenter);
    cab.addText(QStringLiteral("qrlCliente"), {0, 8, 190, 4.5}).setExpression([this](const ReportContext &) { return cliente_; });
    cab.addText(QStringLiteral("qrlEndereco"), {0, 13, 190, 4.5}).setExpression([this](const ReportContext &) { return endereco_; });
    // Each caption has the left edge and width of its detail field below, for example 36 and 100
    // for the description; move both together. The captions hold accents and are read as UTF-8.
    const struct {
        const char *nome, *texto;
        QRectF ret;
        Qt::Alignment alinhamento;
    } colunas[] = {{"qrlItem", "Item", {0, 20, 12, 4.5}, Qt::AlignRight},
                   {"qrlLote", "Lote", {14, 20, 20, 4.5}, Qt::AlignHCenter},
                   {"qrlDescricao", "Descrição", {36, 20, 100, 4.5}, Qt::AlignLeft},
                   {"qrlQtde", "Qtde.", {138, 20, 28, 4.5}, Qt::AlignRight},
                   {"qrlPV_Item", "PV/Item", {168, 20, 22, 4.5}, Qt::AlignHCenter}};
    for (const auto &c : colunas)
        cab.addText(QString::fromLatin1(c.nome), c.ret, QString::fromUtf8(c.texto)).setBold(true).setAlignment(c.alinhamento);
    cab.addHorizontalLine(QStringLiteral("qrsCabecalho"), 0, 25, 190);

    Band &item = r.detail();
    item.setHeight(6);
    item.addBox(QStringLiteral("qrsItem"), {0, 0.5, 190, 5});
    item.addField(QStringLiteral("qrdbID_Nota_Fiscal_Item"), {0, 1, 12, 4}, QStringLiteral("ID_Nota_Fiscal_Item")).setAlignment(Qt::AlignRight);
    item.addField(QStringLiteral("qrdbLote"), {14, 1, 20, 4}, QStringLiteral("Lote")).setAlignment(Qt::AlignHCenter);
    item.addField(QStringLiteral("qrdbDescricao_Item_Fat"), {36, 1, 100, 4}, QStringLiteral("Descricao_Item_Fat"));
    // The quantity and its unit form one text because they share a column; the unit is trimmed of
    // any padding.
    item.addText(QStringLiteral("qrdbQuantidade_Item_Fat"), {138, 1, 28, 4})
        .setExpression([](const ReportContext &c) {
            return vx::formatFloat(QStringLiteral("0.000"), c.decimal(QStringLiteral("Quantidade_Item_Fat"))) + QLatin1Char(' ')
                   + c.text(QStringLiteral("Codigo_Unidade")).trimmed();
        })
        .setAlignment(Qt::AlignRight);
    item.addField(QStringLiteral("qrdbPV_Item"), {168, 1, 22, 4}, QStringLiteral("PV_Item")).setAlignment(Qt::AlignHCenter);

    // The sub-detail has no filter of its own: its rows are right because moving to the next item
    // has already reloaded the lengths data set.
    SubDetail &sub = r.addSubDetail(QStringLiteral("qrsdComprimentos"), &comprimentos_);
    Band &linha = sub.band();
    linha.setHeight(5);
    linha.addText(QStringLiteral("qrdbComprimento"), {14, 0.5, 50, 4})
        .setExpression([](const ReportContext &c) { return QStringLiteral("Comprimento: ") + c.text(QStringLiteral("Comprimento_Nota_Fiscal_Item")); });
    linha.addText(QStringLiteral("qrdbQtde_Compr"), {66, 0.5, 50, 4}).setExpression([](const ReportContext &c) {
        return QStringLiteral("Qtde.") + vx::formatFloat(QStringLiteral("0.000"), c.decimal(QStringLiteral("Qtde_Compr_Nota_Fiscal_Item")))
               + QLatin1Char(' ') + c.text(QStringLiteral("Codigo_Unidade")).trimmed();
    });
    linha.addText(QStringLiteral("qrdbCod_Mat_Cliente"), {118, 0.5, 72, 4}).setExpression([](const ReportContext &c) {
        return QStringLiteral("Cód. Mat. Cliente: ") + c.text(QStringLiteral("Cod_Mat_Cliente_Compr_NF_Item"));
    });
    Band &fim = sub.footer();
    fim.setHeight(2);
    fim.addHorizontalLine(QStringLiteral("qrsFim_Item"), 0, 1, 190);
}

void TrptRomaneio_de_Nota_Fiscal::Visualizar()
{
    // The header texts are refreshed on every preview, so a changed ID_Nota_Fiscal or ID_Terceiro
    // shows up without rebuilding the report.
    qrpRomaneio_de_Nota_FiscalBeforePrint();
    preview(qrpRomaneio_de_Nota_Fiscal, owner_);
}
