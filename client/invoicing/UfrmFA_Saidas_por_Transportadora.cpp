/*
 * Lists the shipments by carrier in a read-only grid whose content is decided by the filter
 * dialog. The constructor opens the dataset with a select for company 0, which gives the columns
 * but no rows, and FormShow then asks for the real filter. Sentenca_SQL_Padrao keeps the first
 * filter, while Sentenca_SQL_Atual follows each later one and is also what the report receives.
 */
#include "client/invoicing/UfrmFA_Saidas_por_Transportadora.h"

#include "client/invoicing/UfrmFA_Procura_Saidas_por_Transportadora.h"
#include "client/invoicing/UrptFA_Saidas_por_Transportadora.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTabWidget>
#include <QToolButton>

// Fields are declared before Abrir_Cadastro opens the dataset, so the labels, formats and the
// calculated field are in place when the columns appear.
TfrmFA_Saidas_por_Transportadora::TfrmFA_Saidas_por_Transportadora(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Saidas_por_Transportadora"));
    setWindowTitle(QStringLiteral("Saidas por Transportadora"));
    resize(1200, 560);
    // The listing joins several tables and is only for viewing, so the editing buttons are hidden
    // and printing is shown.
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnconfirmar, btnCancelar})
        b->setVisible(false);
    btnImprimir->setVisible(true);
    Somente_Listagem = true;

    using FT = vx::FieldType;
    const QString dinheiro = QStringLiteral("###,##0.00"), peso = QStringLiteral("#,##0.000");
    auto form = Formulario(cdsFA_Nota_Fiscal);
    form.field({"Nome_Razao_Transportadora", "Transportadora", FT::String, 60});
    form.field({"Nome_Fantasia", "Cliente", FT::String});
    // This column does not come from the select; onCalcFields below fills it for each row.
    cdsFA_Nota_Fiscal.addCalculatedField(QStringLiteral("Numero_de_Nota_Fiscal"), FT::String, 10)->setDisplayLabel(QStringLiteral("Nota"));
    form.field({"Data_Emissao_NF_Fat", "Emissão", FT::DateTime});
    form.field({"Data_Saida_NF_Fat", "Saída", FT::DateTime});
    form.field({"Valor_Total_NF_Fat", "Valor", FT::BCD})->setDisplayFormat(dinheiro);
    form.field({"Placa", "Placa", FT::String});
    form.field({"Descricao_Tipo_Caminhao", "Tipo Caminhão", FT::String});
    form.field({"Descricao_Entidade", "Responsável", FT::String});
    form.field({"Peso_Total_Liquido_NF_Fat", "Peso Líquido", FT::BCD})->setDisplayFormat(peso);
    form.field({"Peso_Total_Bruto_NF_Fat", "Peso Bruto", FT::BCD})->setDisplayFormat(peso);
    form.field({"Valor_Total_Frete_NF_Fat", "Frete", FT::BCD})->setDisplayFormat(dinheiro);
    form.field({"Valor_Total_Seguro_NF_Fat", "Seguro", FT::BCD})->setDisplayFormat(dinheiro);
    form.field({"Custo_Frete_NF_Fat", "Custo Frete", FT::BCD})->setDisplayFormat(dinheiro);
    form.field({"ID_Carregamento", "Carregamento", FT::Integer});
    form.field({"Data_Inclusao", "Dt. Incl. Carregamento", FT::DateTime});
    form.field({"Data_Conclusao", "Dt. Concl. Carregamento", FT::DateTime});
    form.field({"Nome_Municipio", "Município", FT::String, 60});
    // These columns stay out of sight but must be declared: the calculated number reads ID_Serie
    // and ID_Nota_Fiscal from them.
    for (const char *oculto : {"ID_Terceiro", "ID_Serie", "ID_Nota_Fiscal", "ID_Empresa", "ID_Status_Faturamento"})
        form.field({oculto, oculto, FT::Integer, 0, vx::Hidden});
    // Joins the series and the number padded to six digits: series 1 and invoice 123 give
    // "1-000123".
    cdsFA_Nota_Fiscal.onCalcFields = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("Numero_de_Nota_Fiscal"))
            ->setAsString(ds.fieldByName(QStringLiteral("ID_Serie"))->asString() + QLatin1Char('-')
                          + Preencher_Zeros_Esquerda(ds.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asString(), 6));
    };
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsFormulario), false);

    Mensagem_Aguarde aguarde;
    // Labels two columns that the select returns but that have no form field above.
    Tabela_Padrao().setColumnLabels({{"Peso_Total_Emb_NF_Fat", "Peso Total Embalagem"}, {"Qtde_Vol_Transportados", "Volumes Transportados"}});
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"), Sentenca_Saidas_por_Transportadora(0), Somente_Mensagem_Padrao);
}

// Returns the select composed in the dialog, or an empty text if it closed without filtering. The
// callback writes to a local by reference, so it relies on open running it before returning.
QString TfrmFA_Saidas_por_Transportadora::Pedir_Filtro()
{
    QString sentenca;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Procura_Saidas_por_Transportadora"), this, {},
                                        [&](QWidget &w) { sentenca = w.property("Sentenca_SQL").toString().trimmed(); });
    return sentenca;
}

// Without a filter the user is told why nothing is listed, and the dataset reopens with the
// default select as it stands. With one, both selects take it, so it becomes the base of this
// window.
void TfrmFA_Saidas_por_Transportadora::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    const QString sentenca = Pedir_Filtro();
    if (sentenca.isEmpty())
        vx::information(QStringLiteral("Para visualizar as Saídas por Transportadora é necessário determinar um filtro, caso contrário a "
                                       "consulta não será apresentada."));
    else
        Sentenca_SQL_Padrao = Sentenca_SQL_Atual = sentenca;
    Reabrir_Tabela(cdsFA_Nota_Fiscal, Sentenca_SQL_Padrao);
    pcPadrao->setCurrentWidget(tbsTabela);
}

// Replaces only the current select. Cancelling the dialog keeps the previous filter and simply
// runs it again, which refreshes the rows.
void TfrmFA_Saidas_por_Transportadora::btnFiltrarClick()
{
    const QString sentenca = Pedir_Filtro();
    if (!sentenca.isEmpty())
        Sentenca_SQL_Atual = sentenca;
    Reabrir_Tabela(cdsFA_Nota_Fiscal, Sentenca_SQL_Atual);
}

// Does nothing when there are no rows. The report is given the select text and not the rows, so it
// must be the same text the grid was last opened with.
void TfrmFA_Saidas_por_Transportadora::btnImprimirClick()
{
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    TrptFA_Saidas_por_Transportadora relatorio(this);
    relatorio.Sentenca_SQL_Atual = Sentenca_SQL_Atual;
    relatorio.Visualizar();
}

void registerWindows_UfrmFA_Saidas_por_Transportadora()
{
    vx::registerWindow<TfrmFA_Saidas_por_Transportadora>(QStringLiteral("TfrmFA_Saidas_por_Transportadora"));
}
