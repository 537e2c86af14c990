/*
 * Lets the user pick one lot from an XML reply and hands its values back. When the picker is
 * shown, fill() parses the input and adds one tree node per "lote" element, with the lot's values
 * attached as the node's key. Choosing a node copies that key into the output members and accepts;
 * done() then publishes the members as properties. The text on screen and the record in lbLotes
 * are built separately from the same element and are not read back for the outputs.
 */
#include "client/production/UfrmProcura_Lote_Proximo_Processo_OP.h"

#include "platform/format/Format.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QFontDatabase>
#include <QLabel>
#include <QBoxLayout>
#include <QListWidget>
#include <QTreeWidget>

namespace {

// For example, "42" at width 6 becomes "000042", "1234567" stays as it is, and an empty text
// becomes six zeros.
QString loteZeros(const QString &texto, int largura)
{
    // Zeros on the left; a longer value is never cut.
    return texto.trimmed().rightJustified(largura, QLatin1Char('0'));
}

} // namespace

TfrmProcura_Lote_Proximo_Processo_OP::TfrmProcura_Lote_Proximo_Processo_OP(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreeLotes"))
{
    setObjectName(QStringLiteral("frmProcura_Lote_Proximo_Processo_OP"));
    setWindowTitle(QStringLiteral("Procura de Lotes para O.P."));
    setFillMode(FillMode::OnShow); // the input does not change while the picker is open
    // The base class creates the tree; this is only a second pointer to it.
    TreeLotes = tree();
    const QFont fixo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    TreeLotes->setFont(fixo);
    TreeLotes->setRootIsDecorated(false);
    TreeLotes->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeLotes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeLotes->setHeaderHidden(true);
    // The headings stand over the columns of the nodes' fixed-pitch text.
    lblCabecalho = new QLabel(QStringLiteral("Próximo Processo").leftJustified(20) + QStringLiteral("Lote Gerado").leftJustified(50)
                                  + QStringLiteral("Qtde. Prevista").rightJustified(12),
                              this);
    lblCabecalho->setObjectName(QStringLiteral("lblCabecalho"));
    lblCabecalho->setFont(fixo);
    // Index 0 puts the headings above the tree. The cast relies on TreePicker using a box layout.
    static_cast<QBoxLayout *>(layout())->insertWidget(0, lblCabecalho);
    lbLotes = new QListWidget(this);
    lbLotes->setObjectName(QStringLiteral("lbLotes"));
    // Kept out of sight: the list holds records for other readers, not for the user.
    lbLotes->setVisible(false);
    // The three columns take 20 + 50 + 12 = 82 characters, leaving six of the 88 for the space and
    // the unit. With a 12-pixel character the width would be 1056 + 40, so the cap of 1000
    // applies.
    const int largura = QFontMetrics(fixo).horizontalAdvance(QString(88, QLatin1Char('M')));
    resize(qMin(largura + 40, 1000), 360);
}

// Puts the seven outputs back to their initial values. An instance shown again would otherwise
// keep the previous pick, and a lot of 0 would no longer tell that nothing was chosen.
void TfrmProcura_Lote_Proximo_Processo_OP::Limpar_Selecao_Lote()
{
    ID_Proximo_Processo_Selecionado = 0;
    Serie_Lote_Selecionado.clear();
    ID_Lote_Selecionado = 0;
    ID_Almoxarifado_Selecionado = 0;
    ID_Terceiro_Selecionado = 0;
    Codigo_Unidade_Selecionada.clear();
    Quantidade_Prevista_Selecionada = 0;
}

QString TfrmProcura_Lote_Proximo_Processo_OP::Texto_do_Lote(const QString &Descr_Proximo_Processo, const QString &Descricao_Lote,
                                                            const QString &Quantidade, const QString &Unidade)
{
    // Padding and cutting to the exact width keep the quantity starting at character 70, under its
    // heading, even when a description has 60 characters.
    QString texto = Descr_Proximo_Processo.trimmed().leftJustified(20, QLatin1Char(' '), true)
                    + Descricao_Lote.trimmed().leftJustified(50, QLatin1Char(' '), true);
    // A null quantity ends the text after the two descriptions, without the unit; an empty text
    // that is not null goes on and is formatted as a number.
    if (Quantidade.isNull())
        return texto;
    const vx::Decimal valor = vx::strToDecimalDef(Quantidade).round(4);
    return texto + vx::formatFloat(QStringLiteral("###,##0.000"), valor).rightJustified(12, QLatin1Char(' '), true) + QLatin1Char(' ')
           + Unidade;
}

QString TfrmProcura_Lote_Proximo_Processo_OP::Registro_do_Lote(const QDomElement &Lote)
{
    const auto filho = [&](const char *nome) { return childText(Lote, QString::fromLatin1(nome)); };
    // Process 12, series "A", lot 345, id_almoxarifado 3, id_terceiro 0, unit "KG" and quantity
    // "150.5" give "00012A0003450030000000KG150.5". Series, unit and quantity are not padded, so a
    // reader must know their lengths.
    return loteZeros(filho("id_proximo_processo"), 5) + filho("serie_lote") + loteZeros(filho("id_lote"), 6)
           + loteZeros(filho("id_almoxarifado"), 3) + loteZeros(filho("id_terceiro"), 7) + filho("unidade_lote")
           + filho("quantidade_prevista");
}

void TfrmProcura_Lote_Proximo_Processo_OP::fill()
{
    Carregar_Lotes_Proximo_Processo();
}

void TfrmProcura_Lote_Proximo_Processo_OP::Carregar_Lotes_Proximo_Processo()
{
    // The property has to be taken over before the parse, since a caller going through the
    // registry sets only that.
    vx::takeProperty(this, "XML_de_Input", XML_de_Input);
    XML_Lotes_OP = parseReply(XML_de_Input);
    lbLotes->clear();
    const QDomElement raiz = XML_Lotes_OP.documentElement();
    // A document without a root element gives a null first child, so the loop does not run and the
    // list stays empty.
    for (QDomElement lote = raiz.firstChildElement(QStringLiteral("lote")); !lote.isNull();
         lote = lote.nextSiblingElement(QStringLiteral("lote"))) {
        const auto filho = [&](const char *nome) { return childText(lote, QString::fromLatin1(nome)); };
        lbLotes->addItem(Registro_do_Lote(lote));
        // The node carries the lot's own values: the record above is positional and a wide
        // number would run into its neighbour.
        const QVariantMap valores{
            {QStringLiteral("id_proximo_processo"), filho("id_proximo_processo").toInt()},
            {QStringLiteral("serie_lote"), filho("serie_lote")},
            {QStringLiteral("id_lote"), filho("id_lote").toLongLong()},
            {QStringLiteral("id_almoxarifado"), filho("id_almoxarifado").toInt()},
            {QStringLiteral("id_terceiro"), filho("id_terceiro").toLongLong()},
            {QStringLiteral("unidade_lote"), lote.firstChildElement(QStringLiteral("unidade_lote")).text()},
            {QStringLiteral("quantidade_prevista"), filho("quantidade_prevista")},
        };
        addNode(nullptr,
                Texto_do_Lote(filho("descr_proximo_processo"), filho("descricao_lote"), filho("quantidade_prevista"),
                              lote.firstChildElement(QStringLiteral("unidade_lote")).text()),
                valores);
    }
}

void TfrmProcura_Lote_Proximo_Processo_OP::nodeChosen(QTreeWidgetItem *node)
{
    if (!node)
        return;
    // A value absent from the map converts to 0 or an empty text. All outputs must be set before
    // accept(), because that leads to done(), which publishes them.
    const QVariantMap valores = keyOf(node).toMap();
    ID_Proximo_Processo_Selecionado = valores.value(QStringLiteral("id_proximo_processo")).toInt();
    Serie_Lote_Selecionado = valores.value(QStringLiteral("serie_lote")).toString();
    ID_Lote_Selecionado = valores.value(QStringLiteral("id_lote")).toLongLong();
    ID_Almoxarifado_Selecionado = valores.value(QStringLiteral("id_almoxarifado")).toInt();
    ID_Terceiro_Selecionado = valores.value(QStringLiteral("id_terceiro")).toLongLong();
    Codigo_Unidade_Selecionada = valores.value(QStringLiteral("unidade_lote")).toString();
    Quantidade_Prevista_Selecionada = vx::strToDecimalDef(valores.value(QStringLiteral("quantidade_prevista")).toString()).toDouble();
    accept();
}

// Runs for a cancelled picker too, so the properties are written either way. They are set before
// the base call ends the dialog, and the caller finds them ready.
void TfrmProcura_Lote_Proximo_Processo_OP::done(int result)
{
    setProperty("ID_Proximo_Processo_Selecionado", ID_Proximo_Processo_Selecionado);
    setProperty("Serie_Lote_Selecionado", Serie_Lote_Selecionado);
    setProperty("ID_Lote_Selecionado", ID_Lote_Selecionado);
    setProperty("ID_Almoxarifado_Selecionado", ID_Almoxarifado_Selecionado);
    setProperty("ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
    setProperty("Codigo_Unidade_Selecionada", Codigo_Unidade_Selecionada);
    // Passed as text with up to four decimals and no trailing zeros, so 150 is written as "150".
    setProperty("Quantidade_Prevista_Selecionada", vx::formatFloat(QStringLiteral("0.####"), Quantidade_Prevista_Selecionada));
    // Deletes the nodes and the values they carry; the outputs are copies and are not affected.
    TreeLotes->clear(); // FormClose
    vx::TreePicker::done(result);
}

void registerWindows_UfrmProcura_Lote_Proximo_Processo_OP()
{
    vx::registerWindow<TfrmProcura_Lote_Proximo_Processo_OP>(QStringLiteral("TfrmProcura_Lote_Proximo_Processo_OP"));
}
