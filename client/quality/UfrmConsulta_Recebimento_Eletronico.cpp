/*
 * Searches CQ_Certificado_Receb_Eletr by the criteria typed in the boxes and shows the rows in a
 * read-only grid. The constructor opens the dataset with a select that returns no rows, just to
 * learn the columns, and builds the grid's columns from them. Filtering refuses an empty set of
 * criteria; otherwise Sentenca_Filtro joins the given ones with "and" and the same dataset is
 * reopened with that text. The column setup isn't repeated, so both selects have to give the same
 * columns, as Select * on one table does.
 */
#include "client/quality/UfrmConsulta_Recebimento_Eletronico.h"

#include "client/quality/Procuras_Qualidade.h"

#include "client/shell/Regras_Negocio.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CloseWhenDeactivated.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

namespace ConsultaRecebimento {

// 1 = 0 is true for no row, yet the server still returns the columns, which is what the
// constructor needs.
const QString kNenhumRecebimento = QStringLiteral("Select *  From CQ_Certificado_Receb_Eletr  Where 1 = 0");

// Whole numbers typed in a criterion box; 0 means not given.
qint64 numeroConsulta(const QLineEdit *caixa) { return caixa->text().trimmed().toLongLong(); }

} // namespace ConsultaRecebimento

using namespace ConsultaRecebimento;

TfrmConsulta_Recebimento_Eletronico::TfrmConsulta_Recebimento_Eletronico(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmConsulta_Recebimento_Eletronico"));
    setWindowTitle(QStringLiteral("Consulta de Recebimento Eletrônico"));
    vx::FormBuilder form(this);
    auto criterios = form.group(QStringLiteral("grpboxCriterios"), QStringLiteral("Critérios"));
    auto l1 = criterios.row();
    const auto cnpj = [&](const QString &legenda, const QString &nome) {
        auto *e = l1.field<QLineEdit>(legenda, nome);
        // Qt keeps the mask's separators in text(), so an untouched box gives "../-" and not an
        // empty text. Digitos removes them wherever a CNPJ is read or tested for being empty.
        e->setInputMask(QStringLiteral("99.999.999/9999-99;_"));
        vx::fixWidthToDigits(e, 19, 16);
        // Entering the box empties it: the user types the whole CNPJ again.
        vx::onFocusIn(e, [e] { e->clear(); });
        return e;
    };
    edtCNPJ_Receptor = cnpj(QStringLiteral("CNPJ Receptor"), QStringLiteral("edtCNPJ_Receptor"));
    edtCNPJ_Transmissor = cnpj(QStringLiteral("CNPJ Transmissor"), QStringLiteral("edtCNPJ_Transmissor"));
    edtLote = l1.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote"));
    Preparar_Caixa_Lote(edtLote);
    vx::onFocusOut(edtLote, [this] { edtLoteExit(); });
    dtpData_Inicial = l1.field(QStringLiteral("Data Emissão Inicial"), QStringLiteral("dtpData_Inicial"), new vx::DBDateEdit);
    dtpData_Final = l1.field(QStringLiteral("Data Emissão Final"), QStringLiteral("dtpData_Final"), new vx::DBDateEdit);
    vx::fixWidthToDigits(dtpData_Inicial, 12, 16);
    vx::fixWidthToDigits(dtpData_Final, 12, 16);
    l1.stretch();
    auto l2 = criterios.row();
    const auto inteiro = [&](const QString &legenda, const QString &nome, int digitos) {
        auto *e = l2.field<QLineEdit>(legenda, nome);
        // At most nine digits, which fits a 32-bit integer. The digitos argument below sets only
        // the width of the box, so the item box, three digits wide, still takes a longer number.
        // The box owns its validator as its Qt parent.
        e->setValidator(new QIntValidator(0, 999999999, e));
        vx::fixWidthToDigits(e, digitos, 16);
        return e;
    };
    edtEncomenda = inteiro(QStringLiteral("Encomenda"), QStringLiteral("edtEncomenda"), 6);
    edtItem = inteiro(QStringLiteral("Item"), QStringLiteral("edtItem"), 3);
    edtNota_Fiscal = inteiro(QStringLiteral("Nota Fiscal"), QStringLiteral("edtNota_Fiscal"), 7);
    edtNumero_Volume = inteiro(QStringLiteral("Núm. de Volume"), QStringLiteral("edtNumero_Volume"), 9);
    edtNumero_Certificado = inteiro(QStringLiteral("Núm.Certificado"), QStringLiteral("edtNumero_Certificado"), 8);
    l2.stretch();
    auto l3 = criterios.row();
    edtCodigo_Tipo_Produto = l3.field<QLineEdit>(QStringLiteral("Cód.Tipo Prod."), QStringLiteral("edtCodigo_Tipo_Produto"));
    edtCodigo_Tipo_Produto->setMaxLength(3);
    vx::fixWidthToDigits(edtCodigo_Tipo_Produto, 4, 16);
    edtAplicacao = l3.field<QLineEdit>(QStringLiteral("Aplicação"), QStringLiteral("edtAplicacao"));
    edtAplicacao->setMaxLength(60);
    edtNumero_Corrida = l3.field<QLineEdit>(QStringLiteral("Núm.Corrida"), QStringLiteral("edtNumero_Corrida"));
    edtNumero_Corrida->setMaxLength(10);
    vx::fixWidthToDigits(edtNumero_Corrida, 11, 16);
    btnFiltrar = l3.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    // Enter anywhere in the window (the CNPJ boxes included) filters.
    btnFiltrar->setDefault(true);
    btnFiltrar->setAutoDefault(true);

    cdsCQ_Certificado_Receb_Eletr.bind(frmMain->Conexao(), QStringLiteral("SCQ"), QStringLiteral("dspCQ_Certificado_Receb_Eletr"));
    // The columns as the mill's certificate names them.
    cdsCQ_Certificado_Receb_Eletr.setColumnLabels({
        {"Encomenda_CEletr", "Encomenda"}, {"Encomenda_Item_CEletr", "Item"}, {"Numero_CEletr", "Núm.Certificado"},
        {"Nota_Fiscal_CEletr", "Nota Fiscal"}, {"Numero_Volume_CEletr", "Núm. de Volume"}, {"Serie_Lote", "Série do Lote"},
        {"ID_Lote", "Número do Lote"}, {"Data_Emissao_CEletr", "Data Emissão"}, {"Aplicacao_CEletr", "Aplicação"},
        {"Codigo_Tipo_Prod_CEletr", "Cód.Tipo Prod."}, {"Dimensoes_CEletr", "Dimensões"},
        {"Vlr_TempTratTerm_CEletr", "Temp. Tratamento Térmico"}, {"Tempo_Encharque_CEletr", "Tempo de Encharque"},
        {"Taxa_Reducao_CEletr", "Taxa de Redução"}, {"Numero_Corrida_Aciaria_CEletr", "Núm.Corrida"},
        {"Compl_NumCorrAciaria_CEletr", "Compl. Corrida"}, {"Peso_Material_CEletr", "Peso Material"},
        {"Peso_Liquido_MTon_CEletr", "Peso Líquido"}, {"Peso_Bruto_MTon_CEletr", "Peso Bruto"},
        {"Vlr_LETracaoAmb1_CEletr", "Lim. Escoamento 1"}, {"Vlr_LETracaoAmb2_CEletr", "Lim. Escoamento 2"},
        {"Vlr_LRTracaoAmb1_CEletr", "Lim. Resistência 1"}, {"Vlr_LRTracaoAmb2_CEletr", "Lim. Resistência 2"},
        {"Vlr_LELRTracaoAmb1_CEletr", "Relação LE/LR 1"}, {"Vlr_LELRTracaoAmb2_CEletr", "Relação LE/LR 2"},
        {"Vlr_EstrTRAmbiente1_CEletr", "Estricção 1"}, {"Vlr_EstrTRAmbiente2_CEletr", "Estricção 2"},
        {"Vlr_AlongTracaoAmb1_CEletr", "Alongamento 1"}, {"Vlr_AlongTracaoAmb2_CEletr", "Alongamento 2"},
        {"Aval_TesteDobramento_CEletr", "Dobramento"}, {"Vlr_MedEnsaioDureza_CEletr", "Dureza Média"},
        {"Vlr_Ind_EnsaioDureza1_CEletr", "Dureza 1"}, {"Vlr_Ind_EnsaioDureza2_CEletr", "Dureza 2"},
        {"Vlr_Ind_EnsaioDureza3_CEletr", "Dureza 3"}, {"Temp_EnsaioChoque1_CEletr", "Temp. Ensaio de Impacto 1"},
        {"Temp_EnsaioChoque2_CEletr", "Temp. Ensaio de Impacto 2"}, {"Vlr_N_Med_Obtido_CEletr", "Valor N Médio"},
        {"Vlr_R_Med_Obtido_CEletr", "Valor R Médio"}, {"Vlr_MedEmbutimento_CEletr", "Embutimento Médio"},
        {"Vlr_Ind_Embutimento1_CEletr", "Embutimento 1"}, {"Vlr_Ind_Embutimento2_CEletr", "Embutimento 2"},
        {"Vlr_Ind_Embutimento3_CEletr", "Embutimento 3"}, {"Esp_Camada_SupMed_CEletr", "Espessura Camada Superior"},
        {"Esp_Camada_InfMed_CEletr", "Espessura Camada Inferior"}, {"Vlr_MCamada_SupMed_CEletr", "Massa Camada Superior"},
        {"Vlr_MCamada_InfMed_CEletr", "Massa Camada Inferior"}, {"Perc_Carbono_CEletr", "% Carbono"},
        {"Perc_Silicio_CEletr", "% Silício"}, {"Perc_Manganes_CEletr", "% Manganês"}, {"Perc_Fosforo_CEletr", "% Fósforo"},
        {"Perc_Enxofre_CEletr", "% Enxofre"}, {"Perc_Aluminio_CEletr", "% Alumínio"}, {"Perc_Cobre_CEletr", "% Cobre"},
        {"Perc_Niobio_CEletr", "% Nióbio"}, {"Perc_Vanadio_CEletr", "% Vanádio"}, {"Perc_Titanio_CEletr", "% Titânio"},
        {"Perc_Cromo_CEletr", "% Cromo"}, {"Perc_Niquel_CEletr", "% Níquel"}, {"Perc_Molibidenio_CEletr", "% Molibdênio"},
        {"Perc_Estanho_CEletr", "% Estanho"}, {"Perc_Hidrogenio_CEletr", "% Hidrogênio"}, {"Perc_Nitrogenio_CEletr", "% Nitrogênio"},
        {"Perc_Cobalto_CEletr", "% Cobalto"}, {"Perc_Arsenio_CEletr", "% Arsênio"}, {"Perc_Oxigenio_CEletr", "% Oxigênio"},
        {"Perc_Borio_CEletr", "% Boro"}, {"Perc_Calcio_CEletr", "% Cálcio"}, {"Perc_Astatinio_CEletr", "% Astato"},
        {"Perc_Antimonio_CEletr", "% Antimônio"}, {"Vlr_Carbono_Equiv_CEletr", "Carbono Equivalente"},
        {"Qtd_Produtos_CEletr", "Qtde. Produtos"}, {"Peso_Total_Mat_CEletr", "Peso Total Material"},
        {"PesoTot_MetroTon_Liq_CEletr", "Peso Total Líquido"}, {"PesoTot_MetroTon_Brut_CEletr", "Peso Total Bruto"},
        {"ID_Certificado_Receb_Eletr", "Código"}});
    // Added while the dataset is still closed, so it is among the fields when the loop below walks
    // them.
    cdsCQ_Certificado_Receb_Eletr.addCalculatedField(QStringLiteral("SerieLote"), vx::FieldType::String, 7)->setDisplayLabel(QStringLiteral("Serie Lote"));
    // Series "B " and lot 1234 give "B" + "001234", so "B001234", seven characters as declared. A
    // null lot number gives an empty text instead of a row of zeros.
    cdsCQ_Certificado_Receb_Eletr.onCalcFields = [](vx::ClientDataSet &ds) {
        const vx::Field *lote = ds.fieldByName(QStringLiteral("ID_Lote"));
        ds.fieldByName(QStringLiteral("SerieLote"))
            ->setAsString(lote->isNull() ? QString()
                                         : ds.fieldByName(QStringLiteral("Serie_Lote"))->asString().trimmed()
                                               + Preencher_Zeros_Esquerda(QString::number(lote->asInteger()), 6));
    };
    // Opened only now, with the labels and the calculated field in place, since the loop needs the
    // field count and the field names.
    cdsCQ_Certificado_Receb_Eletr.setCommandText(kNenhumRecebimento);
    cdsCQ_Certificado_Receb_Eletr.open();
    // The formats of the columns, the hidden lot parts and the calculated lot in their place.
    std::vector<vx::DBGridColumn> colunas;
    // Takes the columns from the open dataset and not from a list written here, so a column added
    // to the table gets into the grid without a change to this loop.
    for (int i = 0; i < cdsCQ_Certificado_Receb_Eletr.fieldCount(); ++i) {
        vx::Field *f = cdsCQ_Certificado_Receb_Eletr.field(i);
        const QString nome = f->fieldName();
        // Neither goes in at its own turn: SerieLote is inserted before Serie_Lote further down,
        // and ID_Certificado_Receb_Eletr is left out of the grid.
        if (nome == QLatin1String("SerieLote") || nome == QLatin1String("ID_Certificado_Receb_Eletr"))
            continue;
        vx::DBGridColumn c;
        c.fieldName = nome;
        // The order of the tests matters: Perc_Cobalto_CEletr also begins with Perc_, so its three
        // fixed decimals have to be tried first. The Peso prefix takes in the PesoTot_ columns
        // too.
        if (nome == QLatin1String("Receptor_CEletr") || nome == QLatin1String("Transmissor_CEletr")) {
            // The 0 after the mask says that the separators aren't part of the value:
            // 11222333000144 shows as 11.222.333/0001-44. Filtering likewise compares digits only.
            f->setEditMask(QStringLiteral("00.000.000/0000-00;0;_"));
            c.title = nome == QLatin1String("Receptor_CEletr") ? QStringLiteral("CGC Receptor") : QStringLiteral("CGC Transmissor");
        } else if (nome.startsWith(QLatin1String("Peso")) || nome == QLatin1String("Qtd_Produtos_CEletr")) {
            c.displayFormat = QStringLiteral("#,##0");
        } else if (nome == QLatin1String("Perc_Cobalto_CEletr")) {
            c.displayFormat = QStringLiteral("#,##0.000");
        } else if (nome.startsWith(QLatin1String("Perc_"))) {
            // Two decimals at least and a third when there is one: 0.15 stays at two and 0.125
            // shows three.
            c.displayFormat = QStringLiteral("#,##0.00#");
        } else if (nome == QLatin1String("Vlr_Carbono_Equiv_CEletr")) {
            // Drops trailing zeros: 0.40 shows as 0.4.
            c.displayFormat = QStringLiteral(",0.##");
        }
        // Puts the joined lot where the series would stand; the two parts stay in the column list
        // but are made invisible below.
        if (nome == QLatin1String("Serie_Lote")) {
            vx::DBGridColumn calculada;
            calculada.fieldName = QStringLiteral("SerieLote");
            colunas.push_back(calculada);
        }
        c.visible = nome != QLatin1String("Serie_Lote") && nome != QLatin1String("ID_Lote");
        colunas.push_back(c);
    }
    DBGRecebimentos = form.add(QStringLiteral("DBGRecebimentos"), new vx::DBGrid(&dsCQ_Certificado_Receb_Eletr),
                               QStringLiteral("Recebimentos Eletrônicos"));
    DBGRecebimentos->setReadOnly(true);
    DBGRecebimentos->setColumns(colunas);
    // A click on the title of the calculated lot does nothing, as sorting is left to the columns
    // of the table. A null field is passed over as well.
    DBGRecebimentos->onTitleClick = [](vx::Field *f) {
        if (f && !f->isCalculated())
            vx::DBGrid::sortByField(f);
    };
    new vx::CloseWhenDeactivated(this);
    resize(1100, 600);
}

QString TfrmConsulta_Recebimento_Eletronico::Digitos(const QLineEdit *Caixa)
{
    // 11.222.333/0001-44 becomes 11222333000144 and the bare mask becomes an empty text. A number
    // typed in part gives fewer digits, which Sentenca_Filtro then compares as they are.
    QString digitos;
    for (const QChar c : Caixa->text())
        if (c.isDigit())
            digitos += c;
    return digitos.trimmed();
}

void TfrmConsulta_Recebimento_Eletronico::edtLoteExit()
{
    // An empty box is a criterion not given, so it passes without a message.
    QString lote = edtLote->text().trimmed();
    if (lote.isEmpty())
        return;
    qint64 numeroLote = 0;
    QString serie;
    if (!Validar_Numero_de_Lote(lote, numeroLote, serie)) {
        vx::information(QStringLiteral("Lote Inválido!"));
        edtLote->setFocus();
        return;
    }
    // Writes lote back as the validation left it, so the box shows the form that was accepted.
    edtLote->setText(lote);
}

QString TfrmConsulta_Recebimento_Eletronico::Sentenca_Filtro()
{
    // The first condition is always there, so each criterion can simply begin with "and". It also
    // keeps out rows with a null Encomenda_CEletr, whatever is asked for.
    QString s = QStringLiteral("Select *  From CQ_Certificado_Receb_Eletr  Where Encomenda_CEletr Is Not Null");
    const auto e = [&](const QString &condicao) { s += QStringLiteral("    and ") + condicao; };
    if (const QString r = Digitos(edtCNPJ_Receptor); !r.isEmpty())
        e(QStringLiteral("Receptor_CEletr = ") + vx::sqlText(r));
    if (const QString t = Digitos(edtCNPJ_Transmissor); !t.isEmpty())
        e(QStringLiteral("Transmissor_CEletr = ") + vx::sqlText(t));
    // Boxes handled alike, each with its column; a new whole-number criterion needs an entry here
    // and a test in btnFiltrarClick.
    const struct {
        const QLineEdit *caixa;
        const char *coluna;
    } numeros[] = {{edtEncomenda, "Encomenda_CEletr"},
                   {edtItem, "Encomenda_Item_CEletr"},
                   {edtNumero_Certificado, "Numero_CEletr"},
                   {edtNota_Fiscal, "Nota_Fiscal_CEletr"},
                   {edtNumero_Volume, "Numero_Volume_CEletr"}};
    // 0 is the mark of a box not filled in, so it can't be searched for. The volume column is
    // compared as quoted text and the others as numbers; going through a number drops leading
    // zeros, so 00123 asks for '123'.
    for (const auto &n : numeros)
        if (numeroConsulta(n.caixa) > 0)
            e(QString::fromLatin1(n.coluna) + (QLatin1String(n.coluna) == QLatin1String("Numero_Volume_CEletr")
                                                   ? QStringLiteral(" = ") + vx::sqlText(QString::number(numeroConsulta(n.caixa)))
                                                   : QStringLiteral(" = ") + vx::sqlNumber(numeroConsulta(n.caixa))));
    if (!edtLote->text().trimmed().isEmpty()) {
        // Parsed again from the text: Enter clicks the default button without moving the focus, so
        // edtLoteExit may not have run. The lot is stored in two columns, and both must match.
        QString lote = edtLote->text().trimmed();
        qint64 numeroLote = 0;
        QString serie;
        Validar_Numero_de_Lote(lote, numeroLote, serie);
        e(QStringLiteral("ID_Lote = %1    and Serie_Lote = %2").arg(vx::sqlNumber(numeroLote), vx::sqlText(serie)));
    }
    // Dates as 'yyyymmdd' literals, whatever the server's date setting.
    const bool inicial = !dtpData_Inicial->isEmpty(), dataFinal = !dtpData_Final->isEmpty();
    // A single date stands for both ends: only 10 March given asks for that one day. With both
    // given, a start later than the end matches no row.
    if (inicial || dataFinal) {
        const QDate de = inicial ? dtpData_Inicial->date() : dtpData_Final->date();
        const QDate ate = dataFinal ? dtpData_Final->date() : dtpData_Inicial->date();
        e(QStringLiteral("Data_Emissao_CEletr >= %1    and Data_Emissao_CEletr <= %2").arg(vx::sqlDate(de), vx::sqlPeriodEnd(ate)));
    }
    // The text goes in untrimmed, here and in the two criteria below, just as btnFiltrarClick
    // tests it.
    if (!edtCodigo_Tipo_Produto->text().isEmpty())
        e(QStringLiteral("Codigo_Tipo_Prod_CEletr = ") + vx::sqlText(edtCodigo_Tipo_Produto->text()));
    // The one criterion matched by pattern; the others ask for equality or a period.
    if (!edtAplicacao->text().isEmpty())
        e(QStringLiteral("Aplicacao_CEletr like ") + vx::padraoLike(edtAplicacao->text()));
    if (!edtNumero_Corrida->text().isEmpty())
        e(QStringLiteral("Numero_Corrida_Aciaria_CEletr = ") + vx::sqlText(edtNumero_Corrida->text()));
    return s;
}

// Reloads the list if at least one criterion is given. The test must mirror Sentenca_Filtro: a
// criterion added there and not here would be refused when used alone. Both use the same helpers,
// so a lone 0 in a number box or an untouched CNPJ mask counts as nothing given.
void TfrmConsulta_Recebimento_Eletronico::btnFiltrarClick()
{
    const bool semCriterio = Digitos(edtCNPJ_Receptor).isEmpty() && Digitos(edtCNPJ_Transmissor).isEmpty() && numeroConsulta(edtEncomenda) == 0
                             && numeroConsulta(edtItem) == 0 && numeroConsulta(edtNota_Fiscal) == 0 && numeroConsulta(edtNumero_Volume) == 0
                             && numeroConsulta(edtNumero_Certificado) == 0 && edtLote->text().trimmed().isEmpty() && dtpData_Inicial->isEmpty()
                             && dtpData_Final->isEmpty() && edtCodigo_Tipo_Produto->text().isEmpty() && edtAplicacao->text().isEmpty()
                             && edtNumero_Corrida->text().isEmpty();
    if (semCriterio) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        edtCNPJ_Receptor->setFocus();
        return;
    }
    // The select is changed while the dataset is closed, and opening it runs the new text. The
    // grid keeps the columns built in the constructor.
    cdsCQ_Certificado_Receb_Eletr.close();
    cdsCQ_Certificado_Receb_Eletr.setCommandText(Sentenca_Filtro());
    cdsCQ_Certificado_Receb_Eletr.open();
}

void registerWindows_UfrmConsulta_Recebimento_Eletronico()
{
    vx::registerWindow<TfrmConsulta_Recebimento_Eletronico>(QStringLiteral("TfrmConsulta_Recebimento_Eletronico"));
}
