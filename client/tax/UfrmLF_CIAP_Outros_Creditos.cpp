/*
 * Maintains the other credits of one CIAP movement. The constructor builds the inputs and opens
 * the table without rows; FormShow reads the movement's key, reopens the table for it and hands
 * over to the base class. The select is a shared function, so the movement window's grid and this
 * window read the same columns. Each new row gets the movement's key from the inherited helper.
 */
#include "client/tax/UfrmLF_CIAP_Outros_Creditos.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

namespace {

using FT = vx::FieldType;
const QString kValor_Outros_Creditos_CIAP = QStringLiteral("#,###,###,##0.##");

} // namespace

// The filter is appended unchanged and must be a complete condition, since the text ends in
// "Where". The constructor passes "1 = 0" to get the columns without rows.
QString Sentenca_Outros_Creditos_CIAP(const QString &Filtro)
{
    return QStringLiteral("Select ID_Empresa, Ano, Mes,        Numero_Parcela_do_ICMS, Valor_Parcela_ICMS_Apropriacao,"
                          "        Total_Saidas_Trib_e_Exportacao, Total_Saidas,        Indice_Participacao_Saidas, Outros_Creditos_a_ser_Apropriado,"
                          " Codigo_do_Bem,        ID_CIAP_Tipo_Movto  From LF_CIAP_Outros_Creditos  Where ")
        + Filtro;
}

TfrmLF_CIAP_Outros_Creditos::TfrmLF_CIAP_Outros_Creditos(QWidget *owner) : TfrmLF_CIAP_Cadastro_do_Movimento(owner)
{
    setObjectName(QStringLiteral("frmLF_CIAP_Outros_Creditos"));
    setWindowTitle(QStringLiteral("Outros Créditos CIAP - Controle do Crédito de ICMS do Ativo Permanente"));
    Atalhos_Somente_Habilitados = true;
    auto form = Formulario(cdsLF_CIAP_Outros_Creditos);
    for (const char *chave : {"ID_Empresa", "Ano", "Mes"})
        form.field({chave, chave, FT::Integer, 0, vx::Hidden});
    form.edit({"Numero_Parcela_do_ICMS", "Parcela ICMS", FT::Integer, 0, vx::Required});
    for (const auto &[nome, rotulo] : {std::pair{"Valor_Parcela_ICMS_Apropriacao", "Valor Parcela ICMS Apropriação"},
                                       std::pair{"Total_Saidas_Trib_e_Exportacao", "Total Saídas Trib e Exportação"},
                                       std::pair{"Total_Saidas", "Total Saídas"}})
        form.calc({nome, rotulo, FT::BCD})->setDisplayFormat(kValor_Outros_Creditos_CIAP);
    // The index has its own format with eight decimals, as two would round away most of a ratio
    // between two totals.
    form.calc({"Indice_Participacao_Saidas", "Índice Participação Saídas", FT::Float})->setDisplayFormat(QStringLiteral("#,##0.00000000"));
    form.calc({"Outros_Creditos_a_ser_Apropriado", "Outros Créditos a ser Apropriado", FT::BCD})->setDisplayFormat(kValor_Outros_Creditos_CIAP);
    // The first letter picks the type: Codigo_do_Bem starts with C and is a String,
    // ID_CIAP_Tipo_Movto becomes a FixedString. A further key added here would need this test
    // looked at again.
    for (const char *chave : {"Codigo_do_Bem", "ID_CIAP_Tipo_Movto"})
        form.field({chave, chave, chave[0] == 'C' ? FT::String : FT::FixedString, 0, vx::Hidden});
    form.stretch();
    // The key columns are hidden, so a new row can get them nowhere else on this form.
    cdsLF_CIAP_Outros_Creditos.afterInsert = [this](vx::ClientDataSet &d) { Preencher_Chave(d); };
    // Nothing until the caller has named the movement (FormShow).
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_CIAP_Outros_Creditos"), Sentenca_Outros_Creditos_CIAP(QStringLiteral("1 = 0")));
}

void TfrmLF_CIAP_Outros_Creditos::FormShow()
{
    // The key must be read before Filtro builds the query from it.
    Ler_Chave();
    Sentenca_SQL_Padrao = Sentenca_Outros_Creditos_CIAP(Filtro());
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsLF_CIAP_Outros_Creditos, Sentenca_SQL_Atual);
    TfrmPadraoCadastro::FormShow();
}

void registerWindows_UfrmLF_CIAP_Outros_Creditos()
{
    vx::registerWindow<TfrmLF_CIAP_Outros_Creditos>(QStringLiteral("TfrmLF_CIAP_Outros_Creditos"));
}
