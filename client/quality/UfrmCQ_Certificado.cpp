/*
 * Registers the quality certificates of lots: it lists, includes, alters, releases, deletes and
 * prints them. A certificate without sales order and item is the lot's standard one; the others
 * belong to one order item and start from the standard values. In an inclusion the lot comes
 * first, then optionally the order item and the invoice, and confirming checks duplicates and
 * quality limits before the record is saved and the server told to update its pending entries.
 * Bound controls follow cdsCQ_Certificado, while Atualizar_Tela refills the unbound boxes from the
 * current row. Sentenca_SQL_Atual keeps the select behind the list.
 */
#include "client/quality/UfrmCQ_Certificado.h"

#include "client/quality/Procuras_Qualidade.h"
#include "client/quality/UfrmCQ_Emissao_Certificado.h"

#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Certificado_Lote.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowFit.h"

#include <QDomDocument>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace CadastroCertificado {

// The values are bits, so one mask test serves both boxes: 3 & 1 and 3 & 2 are both non-zero,
// while an element marked 1 gives 1 & 2 = 0 and stays out of the aluminium box.
enum CaixaComposicao { CaixaCarbono = 1, CaixaAluminio = 2, CaixaAmbas = 3 };

// One row of the table that drives the field declarations, the column lists of the selects and the
// layout of both composition boxes. A new element therefore also needs its column in
// CQ_Certificado.
struct ElementoCert {
    // Column name in CQ_Certificado; it is also the dataset's field name and part of the edit's
    // object name.
    const char *campo;
    // Caption with accented letters, which is why it is read with fromUtf8 while the column name
    // is read with fromLatin1.
    const char *legenda;
    // Mask of CaixaComposicao bits.
    int caixa;
};

// The 25 elements in the order the form lists them, with the composition box that carries each.
const ElementoCert kElementosCert[] = {
    {"Perc_Carbono_Certif", "Carbono [C]", CaixaCarbono},     {"Perc_Manganes_Certif", "Manganês [Mn]", CaixaAmbas},
    {"Perc_Silicio_Certif", "Silício [Si]", CaixaAmbas},      {"Perc_Fosforo_Certif", "Fósforo [P]", CaixaCarbono},
    {"Perc_Enxofre_Certif", "Enxofre [S]", CaixaCarbono},     {"Perc_Aluminio_Certif", "Alumínio [Al]", CaixaCarbono},
    {"Perc_Niobio_Certif", "Nióbio [Nb]", CaixaCarbono},      {"Perc_Cobre_Certif", "Cobre [Cu]", CaixaAmbas},
    {"Perc_Cromo_Certif", "Cromo [Cr]", CaixaAmbas},          {"Perc_Titanio_Certif", "Titânio [Ti]", CaixaAmbas},
    {"Perc_Ferro_Certif", "Ferro [Fe]", CaixaAluminio},       {"Perc_Magnesio_Certif", "Magnesio [Mg]", CaixaAluminio},
    {"Perc_Zinco_Certif", "Zinco [Zn]", CaixaAluminio},       {"Perc_Boro_Certif", "Boro [B]", CaixaAmbas},
    {"Perc_Bismuto_Certif", "Bismuto [Bi]", CaixaAluminio},   {"Perc_Chumbo_Certif", "Chumbo [Pb]", CaixaAluminio},
    {"Perc_Vanadio_Certif", "Vanadio [V]", CaixaAmbas},       {"Perc_Niquel_Certif", "Niquel [Ni]", CaixaAmbas},
    {"Perc_Galio_Certif", "Galio [Ga]", CaixaAluminio},       {"Perc_Berilio_Certif", "Berilio [Be]", CaixaAluminio},
    {"Perc_Zirconio_Certif", "Zirconio [Zr]", CaixaAluminio}, {"Perc_Calcio_Certif", "Calcio [Ca]", CaixaAmbas},
    {"Perc_Litio_Certif", "Litio [Li]", CaixaAluminio},       {"Perc_Sodio_Certif", "Sodio [Na]", CaixaAluminio},
    {"Perc_Estanho_Certif", "Estanho [Sn]", CaixaAmbas},
};

// The copied set of a standard certificate, in the order the select returns it.
const char *const kMecanicasCert[] = {"Limite_Escoamento_Certif", "Limite_Resistencia_Certif", "Perc_Alongamento_Certif",
                                  "Embutimento_Certificado", "Dureza_Certificado"};
// Copied after the elements and the mechanical properties. The select and the loop that reads its
// reply share one column list, so an entry added here is both fetched and copied.
const char *const kTextosCopiadosCert[] = {"Dobramento_Certificado", "Numero_Corrida_Certif", "Observacao_Certificado"};

// The selects name the columns in this order and their replies are read by position against the
// same list, so both sides have to come from here. With the prefix "C." the first entry is
// "C.Perc_Carbono_Certif".
QStringList colunasElementos(const QString &prefixo = {})
{
    QStringList colunas;
    for (const ElementoCert &e : kElementosCert)
        colunas << prefixo + QString::fromLatin1(e.campo);
    return colunas;
}

// An id or a number of a reply (decimal comma); empty or not a number reads as 0.
qint64 inteiroCert(const QString &texto) { return vx::replyInt(texto.trimmed()).value_or(0); }
vx::Decimal decimalCert(const QString &texto) { return vx::replyDecimal(texto.trimmed()).value_or(vx::Decimal()); }

// Reads null as 0, which makes a null and a zero sales order mean the same thing in the checks of
// this form: no order, hence a standard certificate.
qint64 valorInteiroCert(const vx::Field *f) { return f->isNull() ? 0 : f->asInteger(); }

// The lot as shown: series followed by the number with six digits.
QString textoLoteCert(const QString &serie, qint64 lote)
{
    // Series "A" and lot 123 give "A000123".
    return serie.trimmed() + Preencher_Zeros_Esquerda(QString::number(lote), 6);
}

// A read-only box about as wide as the text it shows.
QLineEdit *caixaLeituraCert(vx::FormBuilder &linha, const QString &legenda, const QString &nome, int caracteres)
{
    auto *edit = linha.field<QLineEdit>(legenda, nome);
    edit->setReadOnly(true);
    // The width is measured in the box's own font, so callers give it in characters and not in
    // pixels.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('X'))) + 12);
    return edit;
}

// The registered heats: the composition of the heat as certified on its root lots.
QString condicaoCorrida(const QString &Corrida)
{
    // A root lot is one whose first parent is itself, which the last two lot conditions test; lots
    // made from it are left out, as are certificates tied to an order. Both values go in through a
    // single arg call, so a heat number that happens to contain "%1" is not expanded again.
    return QStringLiteral("  From CQ_Certificado C, CE_Lote L"
                          "  Where C.ID_Empresa = %1    and C.ID_Pedido_Venda Is Null    and L.ID_Empresa = C.ID_Empresa"
                          "    and L.Serie_Lote = C.Serie_Lote    and L.ID_Lote = C.ID_Lote    and L.Primeiro_Lote_Pai_Serie_Lote = L.Serie_Lote"
                          "    and L.Primeiro_Lote_Pai_ID_Lote = L.ID_Lote    and RTrim(LTrim(C.Numero_Corrida_Certif)) = %2")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Corrida));
}

// IsNull makes an empty percentage equal to 0, so that Distinct does not count the two as
// different compositions. The mid(2) drops the "C." for the alias, giving
// "IsNull(C.Perc_Cobre_Certif, 0) as Perc_Cobre_Certif"; the aliases are needed where the select
// becomes a derived table, whose columns must have names.
QString conjuntoComposicao()
{
    QStringList colunas;
    for (const QString &c : colunasElementos(QStringLiteral("C.")))
        colunas << QStringLiteral("IsNull(%1, 0) as %2").arg(c, c.mid(2));
    return colunas.join(QStringLiteral(", "));
}

} // namespace CadastroCertificado

using namespace CadastroCertificado;

// Fields are declared first, then the controls bound to them, and only then is the dataset opened.
// The scroll handler calls Atualizar_Tela, which touches the boxes made further down, so opening
// earlier would reach controls that do not exist yet.
TfrmCQ_Certificado::TfrmCQ_Certificado(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCQ_Certificado"));
    setWindowTitle(QStringLiteral("Cadastro de Certificados Vandrelux"));
    Atalhos_Somente_Habilitados = true;
    btnImprimir->setVisible(true);
    // Source of the status lookup placed on the form below.
    Abrir_Tabela(cdsCQ_Status_Certificado, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Status_Certificado"),
                 QStringLiteral("Select *  From CQ_Status_Certificado"));

    // ---- Fields, in the record's order ----
    using vx::FieldType;
    auto form = Formulario(cdsCQ_Certificado);
    vx::Field *numero = form.field({"ID_Certificado", "Certificado", FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer});
    form.field({"Serie_Lote", "Série Lote", FieldType::FixedString, 1});
    form.field({"ID_Lote", "Lote", FieldType::Integer});
    form.field({"ID_Produto", "Produto", FieldType::Integer});
    vx::Field *pedido = form.field({"ID_Pedido_Venda", "Pedido Venda", FieldType::Integer});
    vx::Field *item = form.field({"ID_Pedido_Venda_Item", "Item", FieldType::Integer});
    vx::Field *data = form.field({"Data_Certificado", "Data do Certificado", FieldType::DateTime});
    vx::Field *serieNF = form.field({"Serie_NF_Saida", "Série NF", FieldType::Integer});
    vx::Field *numeroNF = form.field({"Numero_NF_Saida", "Número NF", FieldType::Integer});
    vx::Field *peso = form.field({"Peso_NF_Saida", "Peso", FieldType::BCD, 3});
    peso->setDisplayFormat(QStringLiteral("#.000"));
    vx::Field *dimensoes = form.field({"Dimensoes_Certif", "Dimensões", FieldType::String, 50});
    vx::Field *produto = form.field({"Produto_Certif", "Produto", FieldType::String, 15});
    vx::Field *qualidade = form.field({"Qualidade_Certif", "Qualidade", FieldType::String, 40});
    vx::Field *corrida = form.field({"Numero_Corrida_Certif", "Número da Corrida", FieldType::String, 15, vx::Required});
    QHash<QString, vx::Field *> elementos;
    // Declares one percentage with four decimals. Calcium does not go through here, having another
    // type and format.
    const auto declararElemento = [&](const ElementoCert &e) {
        vx::Field *f = form.field({QString::fromLatin1(e.campo), QString::fromUtf8(e.legenda), FieldType::BCD, 4});
        f->setDisplayFormat(QStringLiteral("##0.0000"));
        elementos.insert(QString::fromLatin1(e.campo), f);
    };
    // The percentages of every element but calcium (a floating-point field at the end).
    for (const ElementoCert &e : kElementosCert)
        if (QLatin1String(e.campo) != QLatin1String("Perc_Calcio_Certif"))
            declararElemento(e);
    vx::Field *escoamento = form.field({"Limite_Escoamento_Certif", "Limite Escoamento", FieldType::Integer});
    vx::Field *resistencia = form.field({"Limite_Resistencia_Certif", "Limite Resistência", FieldType::Integer});
    vx::Field *alongamento = form.field({"Perc_Alongamento_Certif", "% Alongamento", FieldType::BCD, 3});
    vx::Field *embutimento = form.field({"Embutimento_Certificado", "Embutimento", FieldType::BCD, 3});
    vx::Field *dureza = form.field({"Dureza_Certificado", "Dureza", FieldType::Integer});
    for (vx::Field *f : {escoamento, resistencia, dureza})
        f->setDisplayFormat(QStringLiteral("0"));
    for (vx::Field *f : {alongamento, embutimento})
        f->setDisplayFormat(QStringLiteral("#.###"));
    vx::Field *dobramento = form.field({"Dobramento_Certificado", "Dobramento", FieldType::String, 10});
    vx::Field *observacao = form.field({"Observacao_Certificado", "Observação", FieldType::String, 200});
    form.field({"ID_Responsavel_Inclusao", "Resp. Inclusão", FieldType::Integer});
    vx::Field *dataInclusao = form.field({"Data_Inclusao_Certificado", "Data Última Alteracao:", FieldType::DateTime});
    form.field({"ID_Responsavel_Liberacao", "Resp. Liberação", FieldType::Integer});
    vx::Field *dataLiberacao = form.field({"Data_Liberacao_Certificado", "Data Liberação:", FieldType::DateTime});
    vx::Field *status = form.field({"ID_Status_Certificado", "Status:", FieldType::Integer});
    // Calcium is a floating-point field shown with five decimals, against four for the other
    // elements, and it comes last in the record. That is why the loop above skips it and it is
    // declared by hand.
    vx::Field *calcio = form.field({"Perc_Calcio_Certif", "Calcio [Ca]", FieldType::Float});
    calcio->setDisplayFormat(QStringLiteral("##0.00000"));
    elementos.insert(QStringLiteral("Perc_Calcio_Certif"), calcio);
    // Worked out on the client for each row and not a column of CQ_Certificado; the handler set
    // next supplies its value.
    cdsCQ_Certificado.addCalculatedField(QStringLiteral("Qualidade_Inicial_Lote_Pai"), FieldType::String, 50)
        ->setDisplayLabel(QStringLiteral("Qualidade Inicial do Lote Pai"));
    cdsCQ_Certificado.onCalcFields = [this](vx::ClientDataSet &ds) { Qualidade_Inicial_do_Lote_Pai(ds); };
    // Starts every opening with an empty cache, so a reopened list looks the lots up again instead
    // of showing qualities read for the previous one.
    cdsCQ_Certificado.beforeOpen = [this](vx::ClientDataSet &) { qualidadeInicial_.clear(); };
    // While a record is being edited the redraw is held back, as it would clear the unbound boxes
    // and refill them from the record under the user's hands.
    cdsCQ_Certificado.afterScroll = [this](vx::ClientDataSet &) {
        if (!Editando())
            Atualizar_Tela();
    };

    // ---- Form page ----
    auto topo = form.row();
    vx::fixWidthToDigits(topo.edit(numero, QStringLiteral("dbedtID_Certificado")), 8, 16);
    dbedtData_Certificado = new vx::DBDateTimeEdit(&Ds_padrao, QStringLiteral("Data_Certificado"));
    topo.layout().field(data->displayLabel(), QStringLiteral("dbedtData_Certificado"), dbedtData_Certificado);
    // Stays disabled until FormShow has read the permission to change the date and an edit has
    // begun.
    dbedtData_Certificado->setEnabled(false);
    vx::fixWidthToDigits(dbedtData_Certificado, 20, 16);
    edtLote = topo.layout().field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote"));
    Preparar_Caixa_Lote(edtLote);
    // Leaving the box is what validates the lot and starts the copying of values in an inclusion.
    vx::onFocusOut(edtLote, [this] { edtLoteExit(); });
    edtDescricao_Lote = topo.layout().add<QLineEdit>(QStringLiteral("edtDescricao_Lote"), nullptr, QStringLiteral("Descrição do Lote"));
    edtDescricao_Lote->setReadOnly(true);
    edtDescricao_Lote->setMinimumWidth(edtDescricao_Lote->fontMetrics().horizontalAdvance(QString(22, QLatin1Char('X'))));
    vx::fixWidthToDigits(topo.edit(pedido, QStringLiteral("dbedtID_Pedido_Venda")), 7, 16);
    vx::fixWidthToDigits(topo.edit(item, QStringLiteral("dbedtID_Pedido_Venda_Item")), 3, 16);
    // Order and item are not typed. They come in through the search button, whose handler
    // validates the pair before keeping it.
    findChild<QWidget *>(QStringLiteral("dbedtID_Pedido_Venda"))->setEnabled(false);
    findChild<QWidget *>(QStringLiteral("dbedtID_Pedido_Venda_Item"))->setEnabled(false);
    btnProcura_Pedido_Venda = topo.layout().add<QToolButton>(QStringLiteral("btnProcura_Pedido_Venda"), nullptr,
                                                              QStringLiteral("Procurar Pedido de Venda"));
    btnProcura_Pedido_Venda->setText(QStringLiteral("..."));
    // Habilitar_Campos_Edicao enables it during an inclusion only.
    btnProcura_Pedido_Venda->setEnabled(false);
    vx::onClick(btnProcura_Pedido_Venda, [this] { btnProcura_Pedido_VendaClick(); });
    lblCertificado_Padrao = topo.layout().label(QStringLiteral("lblCertificado_Padrao"), QStringLiteral("Certificado Padrão"));
    QFont negrito = lblCertificado_Padrao->font();
    negrito.setBold(true);
    lblCertificado_Padrao->setFont(negrito);
    lblCertificado_Padrao->setVisible(false);
    topo.stretch();

    auto cliente = form.row();
    edtRazao_Social = cliente.layout().field<QLineEdit>(QStringLiteral("Razão Social Cliente:"), QStringLiteral("edtRazao_Social"));
    edtRazao_Social->setReadOnly(true);
    edtRazao_Social->setMinimumWidth(edtRazao_Social->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('X'))));
    auto *statusBox = cliente.lookup(status, cdsCQ_Status_Certificado, QStringLiteral("ID_Status_Certificado"),
                                     QStringLiteral("Descricao_Status_Certificado"), QStringLiteral("dblkpID_Status_Certificado"));
    // The user does not pick the status: an inclusion sets it in code and a release changes it
    // through the server.
    statusBox->setEnabled(false);
    cliente.stretch();

    auto dados = form.group(QStringLiteral("grpboxDados_Certificado"), QStringLiteral("Dados do Certificado"));
    // The builder hands back a layout helper, so the box itself is found by its object name;
    // Habilitar_Campos_Edicao and the duplicate checks need it to switch the whole group.
    grpboxDados_Certificado = findChild<QGroupBox *>(QStringLiteral("grpboxDados_Certificado"));
    auto dados1 = dados.row();
    edtCodigo_Material_no_Cliente = caixaLeituraCert(dados1.layout(), QStringLiteral("Material do Cliente"),
                                                 QStringLiteral("edtCodigo_Material_no_Cliente"), 16);
    edtPedido_Compra_Cliente = caixaLeituraCert(dados1.layout(), QStringLiteral("Pedido Compra"), QStringLiteral("edtPedido_Compra_Cliente"), 14);
    vx::fixWidthToDigits(dados1.edit(serieNF, QStringLiteral("dbedtSerie_NF_Saida")), 6, 16);
    vx::fixWidthToDigits(dados1.edit(numeroNF, QStringLiteral("dbedtNumero_NF_Saida")), 7, 16);
    btnProcura_Nota_Fiscal = dados1.layout().add<QToolButton>(QStringLiteral("btnProcura_Nota_Fiscal"), nullptr,
                                                             QStringLiteral("Procurar Nota Fiscal"));
    btnProcura_Nota_Fiscal->setText(QStringLiteral("..."));
    vx::onClick(btnProcura_Nota_Fiscal, [this] { btnProcura_Nota_FiscalClick(); });
    vx::fixWidthToDigits(dados1.edit(peso, QStringLiteral("dbedtPeso_NF_Saida")), 10, 16);
    dados1.stretch();
    auto dados2 = dados.row();
    vx::fixWidthToDigits(dados2.edit(produto, QStringLiteral("dbedtProduto_Certif")), 15, 16);
    dados2.edit(dimensoes, QStringLiteral("dbedtDimensoes_Certif"));
    dados2.edit(qualidade, QStringLiteral("dbedtQualidade_Certif"));

    auto linhaCorrida = form.row();
    dbedtNumero_Corrida_Certif = new vx::DBEdit(&Ds_padrao, QStringLiteral("Numero_Corrida_Certif"));
    linhaCorrida.layout().field(QStringLiteral("Número da Corrida:"), QStringLiteral("dbedtNumero_Corrida_Certif"), dbedtNumero_Corrida_Certif);
    vx::fixWidthToDigits(dbedtNumero_Corrida_Certif, 16, 16);
    dbedtNumero_Corrida_Certif->setFont(negrito);
    if (QLabel *legenda = vx::captionLabel(dbedtNumero_Corrida_Certif))
        legenda->setFont(negrito);
    // Leaving the heat number may offer the composition already registered for that heat.
    vx::onFocusOut(dbedtNumero_Corrida_Certif, [this] { dbedtNumero_Corrida_CertifExit(); });
    Q_UNUSED(corrida);
    linhaCorrida.stretch();

    // The two composition boxes: a grid of element captions over their values.
    const auto caixaComposicao = [&](const QString &nome, int caixa, const QString &sufixo) {
        auto grupo = form.group(nome, QStringLiteral("Composição Química"));
        auto *grade = new QWidget;
        auto *layout = new QGridLayout(grade);
        layout->setContentsMargins(0, 0, 0, 0);
        int posicao = 0;
        for (const ElementoCert &e : kElementosCert) {
            // Keeps the elements whose mask has this box's bit.
            if (!(e.caixa & caixa))
                continue;
            const QString campo = QString::fromLatin1(e.campo);
            auto *edit = new vx::DBEdit(&Ds_padrao, campo);
            // Elements marked CaixaAmbas get one edit in each box, both on the same field. The
            // suffix "_Al" keeps the two object names apart.
            edit->setObjectName(QStringLiteral("dbedt") + campo + sufixo);
            // Calcium of carbon steel is typed as plain text of up to seven characters.
            if (campo == QLatin1String("Perc_Calcio_Certif") && caixa == CaixaCarbono)
                edit->setMaxLength(7);
            vx::fixWidthToDigits(edit, 9, 16);
            auto *legenda = new QLabel(QString::fromUtf8(e.legenda));
            legenda->setBuddy(edit);
            // Ten elements to a band, each band taking a row of captions and a row of values. The
            // element at position 12 gets 12 / 10 * 2 = 2, so its caption is in row 2 and its edit
            // in row 3, both in column 12 % 10 = 2.
            layout->addWidget(legenda, (posicao / 10) * 2, posicao % 10);
            layout->addWidget(edit, (posicao / 10) * 2 + 1, posicao % 10);
            ++posicao;
        }
        // Swaps the six letters of "grpbox" for "pnl", so "grpboxComposicao_Carbono" holds
        // "pnlComposicao_Carbono".
        grupo.layout().add(QStringLiteral("pnl") + nome.mid(6), grade, QStringLiteral("Composição Química"));
        return findChild<QGroupBox *>(nome);
    };
    // Both boxes exist for the life of the form, and Exibir_Composicao_Quimica decides which one
    // is seen for the current lot. The Carbono box carries no suffix on its edits.
    grpboxComposicao_Aluminio = caixaComposicao(QStringLiteral("grpboxComposicao_Aluminio"), CaixaAluminio, QStringLiteral("_Al"));
    grpboxComposicao_Carbono = caixaComposicao(QStringLiteral("grpboxComposicao_Carbono"), CaixaCarbono, QString());
    Q_UNUSED(elementos);

    auto mecanicas = form.group(QStringLiteral("grpboxPropriedades_Mecanicas"), QStringLiteral("Propriedades Mecânicas"));
    grpboxPropriedades_Mecanicas = findChild<QGroupBox *>(QStringLiteral("grpboxPropriedades_Mecanicas"));
    auto linhaMecanicas = mecanicas.row();
    for (vx::Field *f : {escoamento, resistencia, alongamento, embutimento, dureza, dobramento})
        vx::fixWidthToDigits(linhaMecanicas.edit(f), 10, 16);
    linhaMecanicas.stretch();

    form.edit(observacao, QStringLiteral("dbedtObservacao_Certificado"));

    auto responsaveis = form.row();
    edtResp_Inclusao = caixaLeituraCert(responsaveis.layout(), QStringLiteral("Resp. Ultima Alteração:"), QStringLiteral("edtResp_Inclusao"), 13);
    vx::DBEdit *dataInclusaoEdit = responsaveis.edit(dataInclusao, QStringLiteral("dbedtData_Inclusao_Certificado"));
    dataInclusaoEdit->setReadOnly(true);
    vx::fixWidthToDigits(dataInclusaoEdit, 19, 16);
    edtResp_Liberacao = caixaLeituraCert(responsaveis.layout(), QStringLiteral("Resp. Liberação:"), QStringLiteral("edtResp_Liberacao"), 13);
    vx::DBEdit *dataLiberacaoEdit = responsaveis.edit(dataLiberacao, QStringLiteral("dbedtData_Liberacao_Certificado"));
    dataLiberacaoEdit->setReadOnly(true);
    vx::fixWidthToDigits(dataLiberacaoEdit, 19, 16);
    btnLiberar_Certificado = responsaveis.layout().button(QStringLiteral("btnLiberar_Certificado"), QStringLiteral("Liberar Certificado"),
                                                          [this] { btnLiberar_CertificadoClick(); });
    responsaveis.stretch();
    form.stretch();

    Habilitar_Campos_Edicao(false);
    // Opens on a select that returns no certificate. The opener's lot, a filter or an inclusion
    // replaces it later.
    Abrir_Cadastro(QStringLiteral("SCQ"), QStringLiteral("dspCQ_Certificado"), Sentenca_Nenhum_Certificado());
    // Atualizar_Tela reads this permission to enable the release button, and Inclusao_Solicitada
    // for the standard label, so both are set before the call that ends the constructor.
    Habilitacao_Liberar_Certificado = frmMain->Verificar_Comportamento_Entidade(10, false);
    Inclusao_Solicitada = false;
    Atualizar_Tela();
}

// ---- Opening ----

void TfrmCQ_Certificado::showEvent(QShowEvent *event)
{
    // Openers through the registry give the lot as properties.
    vx::takeProperty(this, "Serie_Lote", Serie_Lote);
    // FormShow tests these two fields, so the properties have to be moved into them before the
    // show goes on to the base class.
    vx::takeProperty(this, "ID_Lote", ID_Lote);
    TfrmPadraoCadastro::showEvent(event);
    vx::moveNearTop(this, 5);
}

void TfrmCQ_Certificado::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // Only a complete lot, series and number, switches the list to that lot's certificates. With
    // either one missing the form stays as the constructor left it.
    if (!Serie_Lote.trimmed().isEmpty() && ID_Lote > 0) {
        Sentenca_SQL_Atual = Sentenca_Certificados_do_Lote(Serie_Lote, ID_Lote);
        Reabrir_Tabela(cdsCQ_Certificado, Sentenca_SQL_Atual);
        Atualizar_Tela();
    }
    // Behaviour 33 is the right to change the certificate's date. It is kept in a field because
    // Habilitar_Campos_Edicao needs it at each start of an edit, and read again each time this
    // runs.
    Permis_Alteracao_Data_Certif = frmMain->Verificar_Comportamento_Entidade(33, false);
    dbedtData_Certificado->setEnabled(Permis_Alteracao_Data_Certif && Editando());
}

// Gives the lot's standard certificate together with those of its order items, in the current
// company.
QString TfrmCQ_Certificado::Sentenca_Certificados_do_Lote(const QString &Serie, qint64 Lote) const
{
    return QStringLiteral("Select *  From CQ_Certificado  Where ID_Empresa = %1    and Serie_Lote = %2    and ID_Lote = %3")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie.trimmed()), vx::sqlNumber(Lote));
}

// A select with the full set of columns and no rows, since id 0 stands for "no certificate"
// throughout this form. It serves the first opening and a filter that returns nothing.
QString TfrmCQ_Certificado::Sentenca_Nenhum_Certificado() const
{
    return QStringLiteral("Select *  From CQ_Certificado  Where ID_Empresa = %1    and ID_Certificado = 0")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual));
}

// The initial quality of each row's first parent lot, looked up once per lot of the list in
// the row's own company.
void TfrmCQ_Certificado::Qualidade_Inicial_do_Lote_Pai(vx::ClientDataSet &ds)
{
    const vx::Field *lote = ds.fieldByName(QStringLiteral("ID_Lote"));
    vx::Field *calculado = ds.fieldByName(QStringLiteral("Qualidade_Inicial_Lote_Pai"));
    // A row without a lot leaves the calculated field empty and costs no select.
    if (lote->isNull())
        return;
    const QString empresa = QString::number(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Empresa"))));
    const QString serie = ds.fieldByName(QStringLiteral("Serie_Lote"))->asString().trimmed();
    // The separators keep different lots apart. Without a series, company 1 with lot 23 and
    // company 12 with lot 3 would both read "123"; with them they are "1||23" and "12||3".
    const QString chave = empresa + QLatin1Char('|') + serie + QLatin1Char('|') + QString::number(lote->asInteger());
    auto achado = qualidadeInicial_.constFind(chave);
    // An empty answer is cached as well, so a lot without an initial quality is not asked for
    // again on every recalculation. The select goes from the lot to its first parent and from
    // there to the quality the parent started with.
    if (achado == qualidadeInicial_.constEnd())
        achado = qualidadeInicial_.insert(
            chave, Select_Generico_Valor_SCQ(
                       QStringLiteral("Select Q.Descricao_Qualidade_Material  From CE_Lote L, CE_Lote P, CQ_Qualidade_Material Q"
                                      "  Where L.ID_Empresa = %1    and L.Serie_Lote = %2    and L.ID_Lote = %3"
                                      "    and P.ID_Empresa = L.ID_Empresa    and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote"
                                      "    and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote    and Q.ID_Qualidade_Material = P.ID_Qualid_Mat_Inicial")
                           .arg(empresa, vx::sqlText(serie), vx::sqlNumber(lote->asInteger())))
                       .trimmed());
    calculado->setAsString(achado.value());
}

// ---- Display ----

bool TfrmCQ_Certificado::Inserindo() const { return cdsCQ_Certificado.state() == vx::DataSetState::Insert; }

// Rebuilds everything on screen that is not bound to a field: names, lot text, customer data, the
// standard label, the composition box and the release button. It runs several selects each time,
// and it has to follow any change of row, list or editing state.
void TfrmCQ_Certificado::Atualizar_Tela()
{
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    const bool possuiLinhas = ds.active() && !ds.isEmpty();
    const auto campo = [&](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };

    // Release: an awaiting certificate, or one for an order item nobody released.
    bool liberar = false;
    // Release needs behaviour 10, a row, and no edit in progress. After that either status 1 is
    // enough, or an order and item with no releasing user recorded.
    if (Habilitacao_Liberar_Certificado && possuiLinhas && !Editando())
        liberar = valorInteiroCert(campo("ID_Status_Certificado")) == 1
                  || (valorInteiroCert(campo("ID_Pedido_Venda")) > 0 && valorInteiroCert(campo("ID_Pedido_Venda_Item")) > 0
                      && campo("ID_Responsavel_Liberacao")->isNull());
    btnLiberar_Certificado->setEnabled(liberar);

    // Emptied before anything is looked up, because the selects below may find nothing and the
    // previous row's texts would then stay on screen.
    edtResp_Inclusao->clear();
    edtResp_Liberacao->clear();
    edtCodigo_Material_no_Cliente->clear();
    edtPedido_Compra_Cliente->clear();
    edtRazao_Social->clear();
    edtDescricao_Lote->clear();
    // An edit in progress counts as having a row even if the list is empty, so it goes on to the
    // lookups.
    if (!ds.active() || (ds.isEmpty() && !Editando())) {
        edtLote->clear();
        lblCertificado_Padrao->setVisible(false);
        Exibir_Composicao_Quimica();
        return;
    }

    // Max over Case turns the two people, stored as two rows, into two columns of a single reply.
    // When the same person included and released the certificate, that one row fills both; an id
    // that is not found leaves its box empty.
    const Vetor_Dinamico_Padrao nomes = Select_Generico_Linha_Geral(
        QStringLiteral("Select Max(Case When ID_Entidade = %1 Then Descricao_Entidade End),"
                       " Max(Case When ID_Entidade = %2 Then Descricao_Entidade End)"
                       "  From CA_Entidade  Where ID_Entidade in (%1, %2)")
            .arg(valorInteiroCert(campo("ID_Responsavel_Inclusao")))
            .arg(valorInteiroCert(campo("ID_Responsavel_Liberacao"))));
    edtResp_Inclusao->setText(nomes.value(0).trimmed());
    edtResp_Liberacao->setText(nomes.value(1).trimmed());

    const QString serie = campo("Serie_Lote")->asString().trimmed();
    const qint64 lote = valorInteiroCert(campo("ID_Lote"));
    // A lot with only a series or only a number is still shown; the box is empty only when both
    // are missing.
    edtLote->setText(!serie.isEmpty() || lote > 0 ? textoLoteCert(serie, lote) : QString());

    Exibir_Composicao_Quimica();

    const qint64 pedido = valorInteiroCert(campo("ID_Pedido_Venda"));
    const qint64 item = valorInteiroCert(campo("ID_Pedido_Venda_Item"));
    // A standard certificate has order 0 and item 0. When the select finds no such pair, the three
    // customer boxes stay cleared.
    const Vetor_Dinamico_Padrao venda = Select_Generico_Linha_Geral(
        QStringLiteral("Select P.Pedido_Compra_Cliente, I.Codigo_Material_no_Cliente, T.ID_Terceiro, T.Razao_Social"
                       "  From VD_Pedido P, VD_Pedido_Item I, PG_Terceiro T"
                       "  Where P.ID_Empresa = %1    and P.ID_Pedido_Venda = %2    and I.ID_Pedido_Venda = P.ID_Pedido_Venda"
                       "    and I.ID_Pedido_Venda_Item = %3    and T.ID_Terceiro = P.ID_Terceiro")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(pedido), vx::sqlNumber(item)));
    if (!venda.isEmpty()) {
        edtPedido_Compra_Cliente->setText(venda.value(0).trimmed());
        edtCodigo_Material_no_Cliente->setText(venda.value(1).trimmed());
        // The permission covers the customer's name alone; the purchase order and the material
        // code above are shown to every user of the form.
        if (Pode_Ver_Cliente(inteiroCert(venda.value(2))))
            edtRazao_Social->setText(venda.value(3).trimmed());
    }

    // A new row has no order yet and would pass for a standard certificate, so the label waits
    // until the inclusion is over.
    lblCertificado_Padrao->setVisible(pedido == 0 && item == 0 && possuiLinhas && !Inclusao_Solicitada);

    if (!serie.isEmpty() || lote > 0)
        edtDescricao_Lote->setText(Select_Generico_Valor_SCQ(
                                       QStringLiteral("Select Descricao_Lote  From CE_Lote  Where ID_Empresa = %1    and Serie_Lote = %2"
                                                      "    and ID_Lote = %3")
                                           .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(lote)))
                                       .trimmed());
}

// A representative sees only his own customers' names; other users with behaviour 12.
bool TfrmCQ_Certificado::Pode_Ver_Cliente(qint64 ID_Terceiro)
{
    // The user's own representative id comes first. If it is not above 0, the list of linked
    // representatives is used, and with neither of them the answer depends on behaviour 12.
    const int representante = frmMain->ID_Representante_Atual;
    const QString vinculados = frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed();
    if (representante > 0 || !vinculados.isEmpty()) {
        QString condicao;
        if (representante > 0) {
            condicao = QStringLiteral("ID_Representante = ") + vx::sqlNumber(representante);
        } else {
            // The list goes into the select as text, so one that does not convert to a list of
            // numbers is refused and the name stays hidden.
            const std::optional<QString> lista = vx::sqlNumberList(vinculados);
            if (!lista)
                return false;
            condicao = QStringLiteral("ID_Representante in (%1)").arg(*lista);
        }
        // One link between the customer and any of those representatives is enough.
        return inteiroCert(Select_Generico_Valor_Geral(QStringLiteral("Select Count(*)  From PG_Terceiro_Representante"
                                                                  "  Where ID_Terceiro = %1    and %2")
                                                       .arg(vx::sqlNumber(ID_Terceiro), condicao)))
               > 0;
    }
    // Asked for once and then remembered for the life of the form, because Atualizar_Tela comes
    // here on each move to a row with an order.
    if (!habilitacaoVerCliente_)
        habilitacaoVerCliente_ = frmMain->Verificar_Comportamento_Entidade(12, false);
    return *habilitacaoVerCliente_;
}

// Goes from the lot to its product and on to the product's type, which carries the group. It reads
// the lot from the record and not from the box, so both lot fields have to be set first; a lot
// that is not found gives 0.
int TfrmCQ_Certificado::Retornar_Grupo_Produto_do_Lote()
{
    const vx::Field *lote = cdsCQ_Certificado.fieldByName(QStringLiteral("ID_Lote"));
    return int(inteiroCert(Select_Generico_Valor_SCQ(
        QStringLiteral("Select T.ID_Grupo_Produto  From CE_Lote L, CE_Produto P, CE_Tipo_Produto T"
                       "  Where L.ID_Empresa = %1    and L.Serie_Lote = %2    and L.ID_Lote = %3"
                       "    and P.ID_Produto = L.ID_Produto    and T.ID_Tipo_Produto = P.ID_Tipo_Produto")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual),
                 vx::sqlText(cdsCQ_Certificado.fieldByName(QStringLiteral("Serie_Lote"))->asString().trimmed()),
                 vx::sqlNumber(valorInteiroCert(lote))))));
}

// Shows the box that fits the lot's product group. It comes after Habilitar_Campos_Edicao wherever
// both are called, since that method enables both boxes without looking at the lot.
void TfrmCQ_Certificado::Exibir_Composicao_Quimica()
{
    const bool ativo = cdsCQ_Certificado.active() && (!cdsCQ_Certificado.isEmpty() || Editando());
    if (!ativo || cdsCQ_Certificado.fieldByName(QStringLiteral("ID_Lote"))->isNull()) {
        // With no lot the group is unknown, and the aluminium box is shown disabled as a
        // placeholder.
        grpboxComposicao_Aluminio->setVisible(true);
        grpboxComposicao_Aluminio->setEnabled(false);
        grpboxComposicao_Carbono->setVisible(false);
        return;
    }
    // Group 12 takes the aluminium box. Every other group takes the carbon one, including the 0 of
    // a lot that was not found.
    const bool aluminio = Retornar_Grupo_Produto_do_Lote() == 12;
    grpboxComposicao_Aluminio->setVisible(aluminio);
    grpboxComposicao_Carbono->setVisible(!aluminio);
    grpboxComposicao_Aluminio->setEnabled(Editando());
    grpboxComposicao_Carbono->setEnabled(Editando());
}

// Switches the form between reading and editing. It looks at the dataset's state, so it has to be
// called after an insertion has started or ended, not before.
void TfrmCQ_Certificado::Habilitar_Campos_Edicao(bool Habilitar)
{
    edtLote->setReadOnly(!Habilitar);
    // Undoes the disabling that btnAlterarClick applies; in reading mode the box is enabled but
    // read-only.
    edtLote->setEnabled(true);
    btnProcura_Nota_Fiscal->setEnabled(Habilitar);
    grpboxDados_Certificado->setEnabled(Habilitar);
    grpboxPropriedades_Mecanicas->setEnabled(Habilitar);
    grpboxComposicao_Aluminio->setEnabled(Habilitar);
    grpboxComposicao_Carbono->setEnabled(Habilitar);
    // The order item is chosen while including and stays fixed once the certificate is saved,
    // which is why btnconfirmarClick checks duplicates for insertions only.
    btnProcura_Pedido_Venda->setEnabled(Habilitar && Inserindo());
    dbedtData_Certificado->setEnabled(Habilitar && Permis_Alteracao_Data_Certif);
}

// ---- Include, alter, cancel ----

void TfrmCQ_Certificado::btnIncluirClick()
{
    // Behaviour 28 is the one right for including, altering and deleting certificates.
    if (!frmMain->Verificar_Comportamento_Entidade(28, false)) {
        vx::information(QStringLiteral("Usuário sem Permissão para Incluir novos Certificados!!!"));
        return;
    }
    // Set before the insertion begins, so that any redraw on the way does not label the new row,
    // still without an order, as a standard certificate.
    Inclusao_Solicitada = true;
    // Forgets the remark kept for the previous inclusion; otherwise the next order pick would
    // build on another certificate's text.
    observacaoAntesDoPedido_.reset();
    // Begins the insertion. The default values below are written to the new row, so they have to
    // come after it.
    TfrmPadraoCadastro::btnIncluirClick();
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    // Read once, so that the three dates of the new certificate are equal.
    const QDateTime agora = Agora_em_Segundos();
    ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    for (const char *data : {"Data_Inclusao_Certificado", "Data_Certificado", "Data_Liberacao_Certificado"})
        ds.fieldByName(QString::fromLatin1(data))->setAsDateTime(agora);
    for (const char *responsavel : {"ID_Responsavel_Inclusao", "ID_Responsavel_Liberacao"})
        ds.fieldByName(QString::fromLatin1(responsavel))->setAsInteger(frmMain->Entidade_Atual);
    // Status 2 is what btnLiberar_CertificadoClick takes as released. Together with the releasing
    // user and date filled in above, a certificate made here needs no separate release.
    ds.fieldByName(QStringLiteral("ID_Status_Certificado"))->setAsInteger(2);
    edtLote->clear();
    edtDescricao_Lote->clear();
    edtRazao_Social->clear();
    edtCodigo_Material_no_Cliente->clear();
    edtPedido_Compra_Cliente->clear();
    lblCertificado_Padrao->setVisible(false);
    Habilitar_Campos_Edicao(true);
    Exibir_Composicao_Quimica();
    // Puts the cursor in the first box this user can fill: the date with behaviour 33, the lot
    // without it.
    if (Permis_Alteracao_Data_Certif)
        dbedtData_Certificado->setFocus();
    else
        edtLote->setFocus();
    btnLiberar_Certificado->setEnabled(false);
}

void TfrmCQ_Certificado::btnAlterarClick()
{
    // Nothing to alter on an empty list or on a row that has no id yet.
    if (cdsCQ_Certificado.isEmpty() || cdsCQ_Certificado.fieldByName(QStringLiteral("ID_Certificado"))->isNull())
        return;
    if (!frmMain->Verificar_Comportamento_Entidade(28, false)) {
        vx::information(QStringLiteral("Usuário sem Permissão para Alterar Certificados!!!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // These two fields hold the last change and not the first inclusion, as their captions on the
    // form say, so each alteration overwrites them.
    cdsCQ_Certificado.fieldByName(QStringLiteral("ID_Responsavel_Inclusao"))->setAsInteger(frmMain->Entidade_Atual);
    cdsCQ_Certificado.fieldByName(QStringLiteral("Data_Inclusao_Certificado"))
        ->setAsDateTime(Agora_em_Segundos());
    Habilitar_Campos_Edicao(true);
    // The lot of a saved certificate does not change.
    edtLote->setEnabled(false);
    btnLiberar_Certificado->setEnabled(false);
    // Shows the box for this lot's group after both were enabled.
    Exibir_Composicao_Quimica();
}

void TfrmCQ_Certificado::btnCancelarClick()
{
    // The base class drops the edit first, so that the lines below see the dataset out of
    // insertion and the row as it was before.
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Campos_Edicao(false);
    // Cleared before the redraw, which hides the standard label while it is set.
    Inclusao_Solicitada = false;
    Atualizar_Tela();
}

// ---- Confirm: the lot, the one standard certificate and the one per order item, the limits
// of the quality that applies; then the pending entries and the list. ----

bool TfrmCQ_Certificado::Existe_Certificado_Lote_Pedido_Item()
{
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    // Leaves out the certificate being edited by its own id. A row not saved yet has a null id,
    // sent as 0, so every stored certificate of the same lot, order and item counts.
    return inteiroCert(Select_Generico_Valor_SCQ(
               QStringLiteral("Select Count(*)  From CQ_Certificado  Where ID_Empresa = %1    and Serie_Lote = %2    and ID_Lote = %3"
                              "    and ID_Pedido_Venda = %4    and ID_Pedido_Venda_Item = %5    and ID_Certificado <> %6")
                   .arg(vx::sqlNumber(frmMain->Empresa_Atual),
                        vx::sqlText(ds.fieldByName(QStringLiteral("Serie_Lote"))->asString().trimmed()),
                        vx::sqlNumber(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Lote")))),
                        vx::sqlNumber(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda")))),
                        vx::sqlNumber(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item")))),
                        vx::sqlNumber(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Certificado")))))))
           > 0;
}

// Returns the text of the limit that failed, or an empty text when the values pass or there is
// nothing to compare. The quality that sets the limits depends on the kind of certificate: the
// lot's own for a standard one, the order item's for the others.
QString TfrmCQ_Certificado::Mensagem_Limites_Qualidade()
{
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const qint64 pedido = valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda")));
    qint64 qualidade = 0;
    if (pedido < 1) {
        qualidade = inteiroCert(Select_Generico_Valor_SCQ(
            QStringLiteral("Select IsNull(ID_Qualid_Material, 0)  From CE_Lote  Where ID_Empresa = %1    and Serie_Lote = %2"
                           "    and ID_Lote = %3")
                .arg(empresa, vx::sqlText(ds.fieldByName(QStringLiteral("Serie_Lote"))->asString().trimmed()),
                     vx::sqlNumber(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Lote")))))));
    } else {
        const QString pedidoTexto = vx::sqlNumber(pedido);
        const QString itemTexto = vx::sqlNumber(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))));
        qualidade = inteiroCert(Select_Generico_Valor_SCQ(
            QStringLiteral("Select IsNull(I.ID_Qualidade_Material_PV, 0)  From VD_Pedido_Item I"
                           "  Where I.ID_Pedido_Venda = %1    and I.ID_Pedido_Venda_Item = %2")
                .arg(pedidoTexto, itemTexto)));
        // An item without a quality of its own falls back to the quality of its product.
        if (qualidade < 1)
            qualidade = inteiroCert(Select_Generico_Valor_SCQ(
                QStringLiteral("Select IsNull(P.ID_Qualidade_Material, 0)  From VD_Pedido_Item I, CE_Produto P"
                               "  Where I.ID_Pedido_Venda = %1    and I.ID_Pedido_Venda_Item = %2    and P.ID_Produto = I.ID_Produto")
                    .arg(pedidoTexto, itemTexto)));
    }
    // Without a quality there are no limits, and the certificate may be saved.
    if (qualidade <= 0)
        return {};
    QStringList colunas;
    // An empty limit arrives as 0. The columns keep the order of Colunas_Limites_Qualidade,
    // because the limits travel on as a plain list and are told apart by position.
    for (const QString &c : Colunas_Limites_Qualidade())
        colunas << QStringLiteral("IsNull(%1, 0)").arg(c);
    const Vetor_Dinamico_Padrao limites = Select_Generico_Linha_SCQ(
        QStringLiteral("Select %1  From CQ_Qualidade_Material  Where ID_Qualidade_Material = %2")
            .arg(colunas.join(QStringLiteral(", ")), vx::sqlNumber(qualidade)));
    // Lots of product group 9 are exempt from the limits, as is a quality that is not found.
    if (limites.isEmpty() || Retornar_Grupo_Produto_do_Lote() == 9)
        return {};
    QList<vx::Decimal> valoresLimites, valores;
    for (const QString &l : limites)
        valoresLimites << decimalCert(l);
    // Reads the values from the record being edited, so what was just typed has to be in the
    // fields by now. A null goes in as a default Decimal, which keeps the positions of the list.
    for (const QString &c : Colunas_Propriedades_Certificado()) {
        const vx::Field *f = ds.fieldByName(c);
        valores << (f->isNull() ? vx::Decimal() : f->asDecimal());
    }
    return Verificar_Limites_Qualidade(valoresLimites, valores);
}

void TfrmCQ_Certificado::btnconfirmarClick()
{
    // Cleared first, so each early return below leaves it false. After the base class has tried to
    // save, it tells whether the rest may run.
    Atualizacao_OK = false;
    if (!Gravar_Controle_Atual())
        return;
    // Moving the focus makes the box being left run its exit handler, so a lot or heat number
    // typed just before confirming is still handled ahead of the checks.
    focusNextChild();
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    if (edtLote->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo %1 antes de prosseguir")
                            .arg(QStringLiteral("Lote")));
        return;
    }
    // Lot and order can't change in an alteration, so only an insertion can create a duplicate.
    if (Inserindo()) {
        const qint64 pedido = valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda")));
        const qint64 item = valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item")));
        if (pedido == 0 && item == 0) {
            // With false as the last argument this only asks whether the lot has another standard
            // certificate, and copies nothing.
            if (Copiar_Certificado_Padrao_do_Lote(ds.fieldByName(QStringLiteral("Serie_Lote"))->asString(),
                                                  valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Lote"))), false)) {
                vx::information(QStringLiteral("Já existe um Certificado Padrão para este Lote."));
                edtLote->setFocus();
                return;
            }
            ds.fieldByName(QStringLiteral("ID_Status_Certificado"))->setAsInteger(2);
        } else if (Existe_Certificado_Lote_Pedido_Item()) {
            vx::information(QStringLiteral("Já existe um Certificado deste Lote cadastrado para este Pedido/Item!"));
            grpboxDados_Certificado->setEnabled(false);
            grpboxPropriedades_Mecanicas->setEnabled(false);
            return;
        }
    }
    // Runs for insertions and alterations alike, and before the save, so values outside the limits
    // never reach the base class.
    if (const QString falha = Mensagem_Limites_Qualidade(); !falha.isEmpty()) {
        vx::information(falha);
        return;
    }

    // Noted before saving, because afterwards the dataset is no longer in insertion and the answer
    // would be lost.
    const bool inclusao = Inserindo();
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;

    // Sent only after a successful save. A standard certificate goes with order 0 and item 0,
    // since null is read as 0.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_certificados_pendentes"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), ds.fieldByName(QStringLiteral("Serie_Lote"))->asString());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Lote")))));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"),
                           QString::number(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda")))));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_item"),
                           QString::number(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item")))));
    Enviar_Comando_SCQ(Texto_Comando_XML(comando));

    Habilitar_Campos_Edicao(false);
    // The select used so far need not contain the new certificate, so the list moves to all
    // certificates of its lot. An alteration keeps the list it came from.
    if (inclusao)
        Sentenca_SQL_Atual = Sentenca_Certificados_do_Lote(ds.fieldByName(QStringLiteral("Serie_Lote"))->asString(),
                                                           valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Lote"))));
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Certificado"), inclusao);
    // Lowered before the redraw, so that a standard certificate just included gets its label.
    Inclusao_Solicitada = false;
    Atualizar_Tela();
}

// ---- Release, delete, print, filter ----

void TfrmCQ_Certificado::btnLiberar_CertificadoClick()
{
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    // An empty list and a row without an id both give 0 and end the release quietly.
    const qint64 certificado = ds.isEmpty() ? 0 : valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Certificado")));
    if (certificado == 0)
        return;
    if (valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Status_Certificado"))) == 2) {
        vx::information(QStringLiteral("Este Certificado ja foi Liberado!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a Liberação desde Registro?"))) {
        edtResp_Liberacao->clear();
        return;
    }
    // The server changes the record, so the list is read again on the same certificate to show the
    // new status, user and date.
    try {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("liberacao_certificado_vandrelux"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_certificado"), QString::number(certificado));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_responsavel_liberacao"), QString::number(frmMain->Entidade_Atual));
        // The date travels as text with nn for the minutes, since mm is the month: 31 January at
        // five past two in the afternoon is "31/01/" and the year, then "14:05:00".
        Adicionar_Elemento_XML(comando, QStringLiteral("data_liberacao_certificado"),
                               vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now()));
        Enviar_Comando_SCQ(Texto_Comando_XML(comando));
        Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Certificado"), false);
        Atualizar_Tela();
    } catch (...) {
        // On a failure the name box is emptied, so the screen does not suggest a release, and the
        // error goes on to the caller.
        edtResp_Liberacao->clear();
        throw;
    }
}

void TfrmCQ_Certificado::btnExcluirClick()
{
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    if (ds.isEmpty())
        return;
    const qint64 pedido = valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda")));
    const qint64 item = valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item")));
    // The standard certificate is the source that order items and lots derived from this one copy
    // their values from. It is refused before the permission is even looked at.
    if (pedido == 0 && item == 0) {
        vx::information(QStringLiteral("Certificado Padrão não pode ser excluído"));
        return;
    }
    if (!frmMain->Verificar_Comportamento_Entidade(28, false)) {
        vx::information(QStringLiteral("Usuário sem Permissão para Excluir Certificados!!!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Tem certeza que deseja excluir este Registro?")))
        return;
    // The server does the deletion. It gets the lot and the order pair besides the certificate's
    // id, and also the user who asked for it.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("excluir_certificados_pendentes"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), ds.fieldByName(QStringLiteral("Serie_Lote"))->asString());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Lote")))));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(pedido));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_item"), QString::number(item));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_certificado"),
                           QString::number(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Certificado")))));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_exclusao"), QString::number(frmMain->Entidade_Atual));
    Enviar_Comando_SCQ(Texto_Comando_XML(comando));
    // The row was removed outside this dataset, so it disappears only when the same select is run
    // again.
    Reabrir_Tabela(ds, Sentenca_SQL_Atual);
    Atualizacao_OK = true;
    Atualizar_Tela();
}

// Behaviour 119 is a narrower right than 28: it covers a null order, an order of 0 with no
// invoice, and an invoice number of 0 or less. Order 500 with a null invoice fits none of these
// and needs behaviour 28.
bool TfrmCQ_Certificado::Permitir_Impressao_Certificado()
{
    const vx::Field *pedido = cdsCQ_Certificado.fieldByName(QStringLiteral("ID_Pedido_Venda"));
    const vx::Field *nota = cdsCQ_Certificado.fieldByName(QStringLiteral("Numero_NF_Saida"));
    if (frmMain->Verificar_Comportamento_Entidade(119, false)
        && (pedido->isNull() || (pedido->asInteger() <= 0 && nota->isNull()) || (!nota->isNull() && nota->asInteger() <= 0)))
        return true;
    return frmMain->Verificar_Comportamento_Entidade(28, false);
}

void TfrmCQ_Certificado::btnImprimirClick()
{
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    if (ds.isEmpty() || ds.fieldByName(QStringLiteral("ID_Certificado"))->isNull()) {
        vx::information(QStringLiteral("Selecione um certificado!"));
        return;
    }
    if (!Permitir_Impressao_Certificado()) {
        vx::information(QStringLiteral("Usuário sem Permissão para Imprimir Certificados!!!"));
        return;
    }
    const qint64 certificado = valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Certificado")));
    if (certificado == 0)
        return;
    const QString serie = ds.fieldByName(QStringLiteral("Serie_Lote"))->asString().trimmed();
    const qint64 lote = valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Lote")));
    // Either part of the lot is enough; only a certificate with no series and no number is turned
    // away.
    if (serie.isEmpty() && lote == 0) {
        vx::information(QStringLiteral("Selecione algum lote"));
        return;
    }
    // Printing belongs to the emission window, which is opened modally with the lot in its shown
    // form, such as "A000123", and the certificate's id already filled in.
    TfrmCQ_Emissao_Certificado emissao(this);
    emissao.edtLote->setText(textoLoteCert(serie, lote));
    emissao.edtCertificado->setText(QString::number(certificado));
    emissao.Certificado_Avulso_Sem_Nota_Fiscal = true;
    // The lot and invoice inputs are locked, so the window stays on the certificate chosen here.
    for (QWidget *w : std::initializer_list<QWidget *>{emissao.edtLote, emissao.btnProcura_Lote, emissao.grpboxProcurar_Nota_Fiscal,
                                                       emissao.grpboxNota_Fiscal})
        w->setEnabled(false);
    vx::showModal(emissao);
}

void TfrmCQ_Certificado::btnFiltrarClick()
{
    // The search window hands over a complete select in its Sentenca_SQL property, not a list of
    // certificates.
    QString sentenca;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Certificado"), this, {},
                                        [&](QWidget &w) { sentenca = w.property("Sentenca_SQL").toString(); });
    // No select in return means an empty list, not the one shown before.
    if (sentenca.trimmed().isEmpty())
        sentenca = Sentenca_Nenhum_Certificado();
    Sentenca_SQL_Padrao = sentenca;
    Sentenca_SQL_Atual = sentenca;
    Reabrir_Tabela(cdsCQ_Certificado, Sentenca_SQL_Atual);
    Atualizar_Tela();
    Inclusao_Solicitada = false;
}

// ---- Value sources: the lot, the sales-order item, the invoice item and a registered heat ----

bool TfrmCQ_Certificado::Copiar_Certificado_Padrao_do_Lote(const QString &Serie, qint64 Lote, bool Copiar)
{
    // Answers whether the lot has a standard certificate other than the current one, and writes
    // its values to the record only if Copiar is true. The duplicate checks use it with false, the
    // loading of values with true.
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    QStringList colunas = colunasElementos();
    for (const char *c : kMecanicasCert)
        colunas << QString::fromLatin1(c);
    for (const char *c : kTextosCopiadosCert)
        colunas << QString::fromLatin1(c);
    // Null and 0 both count as no order here. The last condition keeps a certificate from finding
    // itself; a new one has no id, and the 0 sent in its place excludes nothing.
    const Vetor_Dinamico_Padrao padrao = Select_Generico_Linha_Geral(
        QStringLiteral("Select %1  From CQ_Certificado  Where ID_Empresa = %2    and Serie_Lote = %3    and ID_Lote = %4"
                       "    and IsNull(ID_Pedido_Venda, 0) = 0    and IsNull(ID_Pedido_Venda_Item, 0) = 0    and ID_Certificado <> %5")
            .arg(colunas.join(QStringLiteral(", ")), vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie.trimmed()),
                 vx::sqlNumber(Lote), vx::sqlNumber(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Certificado"))))));
    if (padrao.isEmpty())
        return false;
    if (Copiar) {
        // Values empty on the standard certificate arrive as 0, texts trimmed.
        for (int i = 0; i < colunas.size(); ++i) {
            vx::Field *f = ds.fieldByName(colunas.at(i));
            const QString texto = padrao.value(i).trimmed();
            // The field's type picks the setter, so the shared column list can mix texts, whole
            // numbers and percentages.
            if (f->dataType() == vx::FieldType::String)
                f->setAsString(texto);
            else if (f->dataType() == vx::FieldType::Integer)
                f->setAsInteger(inteiroCert(texto));
            else
                f->setAsDecimal(decimalCert(texto));
        }
    }
    return true;
}

void TfrmCQ_Certificado::Copiar_Certificado_Padrao_do_Lote_Origem()
{
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    // The origin comes back as one text, series letter first: "A000123" splits into "A" and 123.
    // An empty text gives no series and no number, and then nothing is copied.
    const QString origem = Retornar_Lote_Origem_do_Certificado(ds.fieldByName(QStringLiteral("Serie_Lote"))->asString().trimmed(),
                                                               int(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Lote")))));
    const QString serie = origem.left(1);
    const qint64 lote = origem.mid(1).toLongLong();
    if (!serie.isEmpty() && lote > 0)
        Copiar_Certificado_Padrao_do_Lote(serie, lote, true);
}

void TfrmCQ_Certificado::edtLoteExit()
{
    // The lot is only taken while including; leaving the box in any other mode changes nothing.
    if (!Editando() || edtLote->isReadOnly() || !edtLote->isEnabled() || !Inserindo())
        return;
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    QString lote = edtLote->text().trimmed();
    // An emptied box also clears the lot in the record, so no earlier lot stays behind it.
    if (lote.isEmpty()) {
        ds.fieldByName(QStringLiteral("ID_Lote"))->setAsInteger(0);
        ds.fieldByName(QStringLiteral("Serie_Lote"))->setAsString(QString());
        return;
    }
    qint64 numero = 0;
    QString serie;
    // The number and series of the typed text come back through the last two arguments.
    if (!Validar_Numero_de_Lote(lote, numero, serie)) {
        vx::information(QStringLiteral("Lote Inválido!"));
        ds.fieldByName(QStringLiteral("ID_Lote"))->setAsInteger(0);
        ds.fieldByName(QStringLiteral("Serie_Lote"))->setAsString(QString());
        edtLote->setFocus();
        return;
    }
    const QString descricao =
        Select_Generico_Valor_SCQ(QStringLiteral("Select Descricao_Lote  From CE_Lote  Where ID_Empresa = %1    and Serie_Lote = %2"
                                                 "    and ID_Lote = %3")
                                      .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(numero)))
            .trimmed();
    edtDescricao_Lote->setText(descricao);
    // The description doubles as the test of existence: if none comes back, the lot is taken as
    // missing and the focus returns to the box.
    if (descricao.isEmpty()) {
        vx::information(QStringLiteral("Lote Inexistente!"));
        edtLote->setFocus();
        return;
    }
    // Both fields are written before the calls below, because the product group and the origin lot
    // are looked up from the record and not from the box.
    ds.fieldByName(QStringLiteral("Serie_Lote"))->setAsString(serie.trimmed());
    ds.fieldByName(QStringLiteral("ID_Lote"))->setAsInteger(numero);
    Habilitar_Campos_Edicao(true);
    Exibir_Composicao_Quimica();
    Copiar_Certificado_Padrao_do_Lote_Origem();
    edtLote->setText(lote);
}

void TfrmCQ_Certificado::btnProcura_Pedido_VendaClick()
{
    if (!Editando())
        return;
    qint64 pedido = 0, item = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Pedido_Venda"), this, [](QWidget &w) { w.setProperty("Flag_Grid", 1); },
        [&](QWidget &w) {
            // Read in the callback that receives the search window; both stay 0 if nothing was
            // picked.
            pedido = w.property("ID_Pedido_Retorno").toLongLong();
            item = w.property("ID_Pedido_Item_Retorno").toLongLong();
        });
    if (pedido <= 0)
        return;
    vx::Field *campoPedido = cdsCQ_Certificado.fieldByName(QStringLiteral("ID_Pedido_Venda"));
    vx::Field *campoItem = cdsCQ_Certificado.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"));
    // Validar_Pedido_Venda_Item reads the pair from the record, so the new values must be written
    // before it is known whether they are good. The old ones, null included, are kept to be put
    // back on a refusal.
    const vx::Value pedidoAnterior = campoPedido->value();
    const vx::Value itemAnterior = campoItem->value();
    campoPedido->setAsInteger(pedido);
    campoItem->setAsInteger(item);
    if (!Validar_Pedido_Venda_Item()) {
        campoPedido->setValue(pedidoAnterior);
        campoItem->setValue(itemAnterior);
    }
}

// Accepts either no order at all, for a standard certificate, or a complete order and item. In the
// second case it also loads the item's data into the record, so it is more than a test.
bool TfrmCQ_Certificado::Validar_Pedido_Venda_Item()
{
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    const qint64 lote = valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Lote")));
    const qint64 pedido = valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda")));
    const qint64 item = valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item")));
    // The duplicate checks and the copying of standard values all depend on the lot, so it is
    // asked for first.
    if (lote == 0) {
        vx::information(QStringLiteral("O Lote deve ser Informado."));
        edtLote->setFocus();
        return false;
    }
    // No order and no item: allowed only while the lot has no other standard certificate.
    if (pedido == 0 && item == 0) {
        if (Copiar_Certificado_Padrao_do_Lote(ds.fieldByName(QStringLiteral("Serie_Lote"))->asString(), lote, false)) {
            vx::information(QStringLiteral("Já existe um Certificado Padrão para este Lote."));
            edtLote->setFocus();
            grpboxDados_Certificado->setEnabled(false);
            grpboxPropriedades_Mecanicas->setEnabled(false);
            return false;
        }
        return true;
    }
    if (pedido != 0 && item != 0) {
        if (Existe_Certificado_Lote_Pedido_Item()) {
            vx::information(QStringLiteral("Já existe um Certificado deste Lote cadastrado para este Pedido/Item!"));
            grpboxDados_Certificado->setEnabled(false);
            grpboxPropriedades_Mecanicas->setEnabled(false);
            return false;
        }
        // Everything the order can supply is now filled in, and the heat number is the next box to
        // type.
        if (Carregar_Dados_Pedido_Venda_Item(pedido, item)) {
            dbedtNumero_Corrida_Certif->setFocus();
            return true;
        }
        vx::information(QStringLiteral("Pedido de Venda/Item Inexistente."));
        btnProcura_Pedido_Venda->setFocus();
        return false;
    }
    // Reached when only one of the two was given, such as order 500 with item 0.
    vx::information(QStringLiteral("Número do Pedido de Venda e Item devem ser Informados."));
    edtLote->setFocus();
    return false;
}

void TfrmCQ_Certificado::Preencher_Dados_Pedido(const QString &Pedido_Compra, const QString &Material, const QString &Cliente)
{
    edtPedido_Compra_Cliente->setText(Pedido_Compra);
    edtCodigo_Material_no_Cliente->setText(Material);
    edtRazao_Social->setText(Cliente);
}

// Fills the customer boxes and the certificate's product, quality, dimensions and remark from one
// order item. Returns false, with nothing changed, if the item is not found in the current
// company.
bool TfrmCQ_Certificado::Carregar_Dados_Pedido_Venda_Item(qint64 Pedido, qint64 Item)
{
    // The reply is read by position from 0 to 17, so a column added in the middle shifts every
    // texto(i) below. Quality is the only outer join: an item without one still loads, while a
    // missing product, type or customer makes it count as not found.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select T.Razao_Social, P.Pedido_Compra_Cliente, I.Codigo_Material_no_Cliente, I.ID_Produto,"
                       " TP.Descricao_Resu_Tipo_Produto, Q.Descricao_Qualidade_Material, I.Descr_Compl_Item_PV, I.Cod_Tipo_Revestimento,"
                       " PR.Material_Decapado, TP.ID_SubGrupo_Produto, I.Espessura_PV, I.Largura_PV, I.Comprimento_PV, I.Base_PV,"
                       " I.Aba_PV, I.Abinha_PV, I.Diametro_PV, I.Observacao_Certificado"
                       "  From VD_Pedido P"
                       "  Inner Join VD_Pedido_Item I on I.ID_Pedido_Venda = P.ID_Pedido_Venda"
                       "  Inner Join PG_Terceiro T on T.ID_Terceiro = P.ID_Terceiro"
                       "  Inner Join CE_Produto PR on PR.ID_Produto = I.ID_Produto"
                       "  Inner Join CE_Tipo_Produto TP on TP.ID_Tipo_Produto = PR.ID_Tipo_Produto"
                       "  Left Join CQ_Qualidade_Material Q on Q.ID_Qualidade_Material = I.ID_Qualidade_Material_PV"
                       "  Where P.ID_Empresa = %1    and P.ID_Pedido_Venda = %2    and I.ID_Pedido_Venda_Item = %3")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Pedido), vx::sqlNumber(Item)));
    if (linha.isEmpty())
        return false;
    const auto texto = [&](int i) { return linha.value(i).trimmed(); };
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    Preencher_Dados_Pedido(texto(1), texto(2), texto(0));
    ds.fieldByName(QStringLiteral("ID_Produto"))->setAsInteger(inteiroCert(texto(3)));
    // Cut to the 15 characters the field was declared with; quality, dimensions and remark are cut
    // the same way to 40, 50 and 200.
    ds.fieldByName(QStringLiteral("Produto_Certif"))->setAsString(texto(4).left(15));
    // Joins the quality, the item's complement and its coating code, then adds " DO" when the
    // product's Material_Decapado is "S". Parts "Q", "C" and "R" give "Q C R DO". Without a
    // quality the complement and the coating are left out too.
    QString qualidade = texto(5).isEmpty() ? QString() : texto(5) + QLatin1Char(' ') + texto(6) + QLatin1Char(' ') + texto(7);
    if (texto(8) == QLatin1String("S"))
        qualidade += QStringLiteral(" DO");
    ds.fieldByName(QStringLiteral("Qualidade_Certif"))->setAsString(qualidade.left(40));
    ds.fieldByName(QStringLiteral("Dimensoes_Certif"))
        ->setAsString(Montar_Descricao_Produto(int(inteiroCert(texto(9))), QString(), QString(), decimalCert(texto(10)), decimalCert(texto(11)),
                                               decimalCert(texto(12)), decimalCert(texto(13)), decimalCert(texto(14)), decimalCert(texto(15)),
                                               decimalCert(texto(16)), QStringLiteral("N"), false)
                          .left(50));
    // The item's remark follows the one the inclusion had before its first order pick, once.
    vx::Field *observacao = ds.fieldByName(QStringLiteral("Observacao_Certificado"));
    // Stays unset until the first pick of an inclusion, so that a second pick builds on the
    // original remark and not on the text of the first order; btnIncluirClick resets it.
    if (!observacaoAntesDoPedido_)
        observacaoAntesDoPedido_ = observacao->asString();
    observacao->setAsString((*observacaoAntesDoPedido_ + texto(17)).left(200));
    Copiar_Certificado_Padrao_do_Lote(ds.fieldByName(QStringLiteral("Serie_Lote"))->asString(),
                                      valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Lote"))), true);
    return true;
}

void TfrmCQ_Certificado::btnProcura_Nota_FiscalClick()
{
    if (!Editando())
        return;
    Nota_Fiscal_Escolhida escolha;
    // Nothing in the record has been touched yet, so closing the search without a choice leaves
    // the certificate as it was.
    if (!Procurar_Nota_Fiscal(this, false, escolha))
        return;
    const qint64 numero = escolha.ID_Nota_Fiscal;
    const qint64 serie = escolha.ID_Serie;
    const qint64 itemNota = escolha.ID_Nota_Fiscal_Item;
    vx::ClientDataSet &ds = cdsCQ_Certificado;
    // An invoice item is identified by number, series and item together, here within the
    // certificate's own company. The reply also brings the item's order and lot, which are
    // compared with the certificate before anything is written.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select I.ID_Pedido_Venda, I.ID_Pedido_Venda_Item, I.Quantidade_Item_Fat, T.Razao_Social,"
                       " I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat"
                       "  From FA_Nota_Fiscal_Item I, FA_Nota_Fiscal N, PG_Terceiro T"
                       "  Where N.ID_Serie = I.ID_Serie    and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal    and T.ID_Terceiro = N.ID_Terceiro"
                       "    and I.ID_Nota_Fiscal = %1    and I.ID_Serie = %2    and I.ID_Nota_Fiscal_Item = %3    and N.ID_Empresa = %4")
            .arg(vx::sqlNumber(numero), vx::sqlNumber(serie), vx::sqlNumber(itemNota),
                 vx::sqlNumber(valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Empresa"))))));
    // An invoice item of another lot or order item would record another delivery's weight.
    if (!linha.isEmpty()
        && (inteiroCert(linha.value(0)) != valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda")))
            || inteiroCert(linha.value(1)) != valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item")))
            || linha.value(4).trimmed() != ds.fieldByName(QStringLiteral("Serie_Lote"))->asString().trimmed()
            || inteiroCert(linha.value(5)) != valorInteiroCert(ds.fieldByName(QStringLiteral("ID_Lote"))))) {
        vx::information(QStringLiteral("O Item da Nota Fiscal não pertence ao Lote e ao Pedido/Item deste Certificado!"));
        return;
    }
    ds.fieldByName(QStringLiteral("Numero_NF_Saida"))->setAsInteger(numero);
    ds.fieldByName(QStringLiteral("Serie_NF_Saida"))->setAsInteger(serie);
    if (!linha.isEmpty()) {
        // The weight is the quantity billed on that invoice item.
        ds.fieldByName(QStringLiteral("Peso_NF_Saida"))->setAsDecimal(decimalCert(linha.value(2)));
        edtRazao_Social->setText(linha.value(3).trimmed());
    }
}

// Counts the different compositions certified for the heat. Three lots with equal values give 1
// and can be offered; 0 means the heat is not registered, and 2 or more that its lots disagree, so
// no single set could be copied.
bool TfrmCQ_Certificado::Existe_Propriedade_Unica_da_Corrida(const QString &Corrida)
{
    return inteiroCert(Select_Generico_Valor_SCQ(QStringLiteral("Select Count(*)  From (Select Distinct %1%2) Conjuntos")
                                                 .arg(conjuntoComposicao(), condicaoCorrida(Corrida))))
           == 1;
}

// The select lists its columns from colunasElementos, and the same list names the fields here, so
// position i is the same element on both sides. All percentages are overwritten, and those empty
// at the source become 0.
void TfrmCQ_Certificado::Copiar_Propriedades_da_Corrida(const QString &Corrida)
{
    const Vetor_Dinamico_Padrao conjunto =
        Select_Generico_Linha_Geral(QStringLiteral("Select Distinct %1%2").arg(conjuntoComposicao(), condicaoCorrida(Corrida)));
    if (conjunto.isEmpty())
        return;
    const QStringList colunas = colunasElementos();
    for (int i = 0; i < colunas.size(); ++i)
        cdsCQ_Certificado.fieldByName(colunas.at(i))->setAsDecimal(decimalCert(conjunto.value(i)));
}

void TfrmCQ_Certificado::dbedtNumero_Corrida_CertifExit()
{
    if (!Editando())
        return;
    const QString corrida = cdsCQ_Certificado.fieldByName(QStringLiteral("Numero_Corrida_Certif"))->asString();
    // Applies to a certificate without an order that already has its lot and heat number. Those of
    // an order item take their values from the lot's standard certificate instead.
    if (corrida.isEmpty() || edtLote->text().trimmed().isEmpty()
        || valorInteiroCert(cdsCQ_Certificado.fieldByName(QStringLiteral("ID_Pedido_Venda"))) != 0)
        return;
    // Checked before the question, so the user is asked only when there is exactly one composition
    // to use.
    if (!Existe_Propriedade_Unica_da_Corrida(corrida))
        return;
    // Asks first, because the copy replaces any percentages already typed.
    if (vx::confirm(QStringLiteral("Utilizar Propriedades já Cadastradas para a Corrida???")))
        Copiar_Propriedades_da_Corrida(corrida);
}

void registerWindows_UfrmCQ_Certificado()
{
    // Lets other areas open the form by this name, passing the lot as the properties that
    // showEvent takes.
    vx::registerWindow<TfrmCQ_Certificado>(QStringLiteral("TfrmCQ_Certificado"));
}
