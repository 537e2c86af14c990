/*
 * Prints the register of entries or of exits for a period. The constructor builds the filter
 * fields and ties their events to the handlers. btnImprimirClick checks the filter, picks the
 * report by document type, sets its two mode flags and passes it the select from
 * Sentenca_Registro. That select reads the widgets directly, so the check has to come first and
 * the fields must not change between the two. The country and state lists are linked: a new
 * country reopens the states and drops the chosen one.
 */
#include "client/tax/UfrmLF_Registro_Entrada_Saida.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/tax/Listagem_Livro_Fiscal.h"
#include "client/tax/Listas_Livros_Fiscais.h"
#include "client/tax/UrptLF_Registro_Entrada_Saida.h"
#include "client/tax/UrptLF_Registro_Saida.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TfrmLF_Registro_Entrada_Saida::TfrmLF_Registro_Entrada_Saida(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLF_Registro_Entrada_Saida"));
    setWindowTitle(QStringLiteral("Registro de Entrada e Saída de Mercadoria"));
    // The country and state datasets are opened here, before Montar_Pais_e_Estado ties them to the
    // two combo boxes.
    Abrir_Paises_e_Estados(cdsPG_Pais, cdsPG_Estado);

    vx::FormBuilder form(this);
    cbTipo_de_Documento = form.field<QComboBox>(QStringLiteral("Tipo de Documento"), QStringLiteral("cbTipo_de_Documento"));
    cbTipo_de_Documento->addItems({QStringLiteral("Entrada"), QStringLiteral("Saída")});
    cbTipo_de_Documento->setCurrentIndex(0);
    auto periodo = form.row();
    edtData_para_Impressao_Inicial =
        periodo.field(QStringLiteral("Data para Impressão"), QStringLiteral("edtData_para_Impressao_Inicial"), new vx::DBDateEdit());
    edtData_para_Impressao_Final = periodo.field(QStringLiteral("Até"), QStringLiteral("edtData_para_Impressao_Final"), new vx::DBDateEdit());
    periodo.stretch();
    edtPagina_Inicial_para_Impressao =
        form.field<QLineEdit>(QStringLiteral("Página Inicial para Impressão:"), QStringLiteral("edtPagina_Inicial_para_Impressao"));
    edtPagina_Inicial_para_Impressao->setMaximumWidth(80);
    // The page number is rewritten when the focus leaves the field; btnImprimirClick then takes
    // the text as it stands, for the check and for the report.
    vx::onExit(edtPagina_Inicial_para_Impressao, [this] { edtPagina_Inicial_para_ImpressaoExit(); });
    edtCFOP = form.field<QLineEdit>(QStringLiteral("C.F.O.P."), QStringLiteral("edtCFOP"));
    edtCFOP->setMaxLength(10);
    edtCFOP->setMaximumWidth(80);
    auto local = form.row();
    Montar_Pais_e_Estado(local, cdsPG_Pais, cdsPG_Estado, RxDBLComboPG_Pais, RxDBLComboPG_Estado);
    RxDBLComboPG_Pais->onChange = [this] { RxDBLComboPG_PaisChange(); };
    local.stretch();
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
}

void TfrmLF_Registro_Entrada_Saida::RxDBLComboPG_PaisChange()
{
    // With no country chosen, 0 is passed in place of a country key.
    Reabrir_Estados_do_Pais(cdsPG_Estado, RxDBLComboPG_Pais->isEmptyValue() ? 0 : RxDBLComboPG_Pais->keyValue().toInt());
    // A state code identifies a state only together with its country, as the join in
    // Sentenca_Registro shows, so a state picked under the former country must not stay in the
    // filter.
    RxDBLComboPG_Estado->setKeyValue(vx::Value());
}

void TfrmLF_Registro_Entrada_Saida::edtPagina_Inicial_para_ImpressaoExit()
{
    edtPagina_Inicial_para_Impressao->setText(Preencher_Zeros_Esquerda(edtPagina_Inicial_para_Impressao->text(), 5));
}

// Builds the select from one template, filled once or twice. The lambda takes the column to
// publish as NF_Numero and an extra condition; the rest is the same, which keeps the two halves of
// the UNION alike in number and order of columns. The tables are joined by equalities in the
// Where, so a book row without its third party, species or state does not come out. Max keeps the
// company name subquery to one value when several third parties share the CNPJ.
QString TfrmLF_Registro_Entrada_Saida::Sentenca_Registro(bool Estendido) const
{
    const auto parte = [this](const QString &numero, const QString &condicao) {
        QString s = QStringLiteral(
                        "Select (Select Max(T.Razao_Social) From PG_Terceiro T Where T.ID_Empresa = A.ID_Empresa and T.CNPJ_CPF = B.CNPJ_Empresa)"
                        " as Razao_Social_da_Empresa, B.Inscricao_Estadual_Empresa, B.CNPJ_Empresa, C.CNPJ_CPF as CNPJ_CPF_do_Terceiro,"
                        " A.Data_de_Entrada_ou_Saida, D.Descricao_Resu_Especie, A.NF_Serie, ")
                    + numero
                    + QStringLiteral(", A.Data_de_Emissao, E.Sigla_Estado, A.Valor_Total_NF, A.ICMS_Base, A.ICMS_Valor, A.ICMS_Isento,"
                                     " A.ICMS_Outros, A.IPI_Base, A.Aliquota_ICMS, A.IPI_Valor, A.IPI_Isento, A.IPI_Outros,"
                                     " A.ID_Status_Mercadoria, A.CFOP_NF, A.Observacao, A.Observacao_Valor, A.Alternativo_ICMS_Base,"
                                     " A.Alternativo_ICMS_Valor, A.Alternativo_IPI_Base, A.Alternativo_IPI_Valor,"
                                     " Day(A.Data_de_Entrada_ou_Saida) as Dia_da_Entrada_ou_Saida"
                                     " From LF_Mercadoria A, PG_Empresa B, PG_Terceiro C, PG_Especie D, PG_Estado E"
                                     " Where B.ID_Empresa = A.ID_Empresa and C.ID_Terceiro = A.ID_Terceiro and D.ID_Especie = A.ID_Especie"
                                     " and E.ID_Pais = A.ID_Pais_LF and E.Codigo_Estado = A.Codigo_Estado_LF and ")
                    + Filtro_Livro_Fiscal(edtData_para_Impressao_Inicial->date(), edtData_para_Impressao_Final->date(),
                                          cbTipo_de_Documento->currentText().left(1));
        // CFOP, country and state are optional: an empty field adds no condition. The CFOP is
        // trimmed on both sides of the comparison, so trailing blanks in the column do not hide a
        // row.
        if (!edtCFOP->text().trimmed().isEmpty())
            s += QStringLiteral(" and RTrim(A.CFOP_NF) = ") + vx::sqlText(edtCFOP->text().trimmed());
        if (!RxDBLComboPG_Pais->isEmptyValue())
            s += QStringLiteral(" and A.ID_Pais_LF = ") + vx::sqlNumber(RxDBLComboPG_Pais->keyValue().toInt());
        if (!RxDBLComboPG_Estado->isEmptyValue())
            s += QStringLiteral(" and A.Codigo_Estado_LF = ") + vx::sqlNumber(RxDBLComboPG_Estado->keyValue().toInt());
        return s + condicao;
    };
    // A status 4 row with NF_Numero 120 and NF_Numero_Duplicacao 121 comes out once as 120; with
    // Estendido it comes out again as 121.
    QString s = parte(QStringLiteral("A.NF_Numero"), {});
    // A duplicated document is listed a second time under its second number.
    if (Estendido)
        s = QLatin1Char('(') + s + QStringLiteral(") UNION (")
            + parte(QStringLiteral("A.NF_Numero_Duplicacao as NF_Numero"), QStringLiteral(" and A.ID_Status_Mercadoria = 4"))
            + QLatin1Char(')');
    return s + QStringLiteral(" Order By A.Data_de_Entrada_ou_Saida, A.NF_Serie, A.NF_Numero ");
}

void TfrmLF_Registro_Entrada_Saida::btnImprimirClick()
{
    const QDate inicial = edtData_para_Impressao_Inicial->date(), final_ = edtData_para_Impressao_Final->date();
    if (!Verificar_Filtro_Livro_Fiscal(cbTipo_de_Documento->currentIndex() >= 0, inicial, final_, edtPagina_Inicial_para_Impressao->text()))
        return;
    const bool estendido = frmMain->Verificar_Comportamento_Entidade(100, false);
    // Index 0 is "Entrada", by the order of addItems in the constructor. The select takes the type
    // from the first letter of the text instead, E or S, so order and wording both matter.
    const bool entrada = cbTipo_de_Documento->currentIndex() == 0;
    std::unique_ptr<Listagem_Livro_Fiscal> livro;
    if (entrada)
        livro = std::make_unique<TrptLF_Registro_Entrada_Saida>(this);
    else
        livro = std::make_unique<TrptLF_Registro_Saida>(this);
    // Both flags are set before printing starts, and the same estendido goes to the report and to
    // the select, so that rows and layout agree on the mode.
    livro->Modo_Estendido = estendido;
    livro->Converter_NFs_Inativas_para_901 = Converter_NFs_Inativas(inicial);
    Imprimir_Livro_Fiscal(*livro, Sentenca_Registro(estendido),
                          entrada ? QStringLiteral("REGISTRO DE ENTRADAS") : QStringLiteral("REGISTRO DE SAÍDAS"), inicial, final_,
                          edtPagina_Inicial_para_Impressao->text());
}

void registerWindows_UfrmLF_Registro_Entrada_Saida()
{
    vx::registerWindow<TfrmLF_Registro_Entrada_Saida>(QStringLiteral("TfrmLF_Registro_Entrada_Saida"));
}
