#include "client/finance/Relatorio_de_Comissoes.h"

#include "platform/format/SqlValue.h"

#include <QStringList>

// Named: the unity build puts other finance files beside this one. Each select below is written
// out whole, its pieces constants of this file, so that it reads as the server will run it.
namespace Sentencas_de_Comissoes {

// The title's invoice: the one of its company and third party with its number and issue date.
const QString kNota_do_Titulo = QStringLiteral(
    "N.ID_Empresa = A.ID_Empresa and N.ID_Terceiro = A.ID_Terceiro and N.ID_Nota_Fiscal = A.Numero_Documento and N.Data_Emissao_NF_Fat = A.Data_Emissao");
// Its representative's name and id.
const QString kNome_Representante_da_Nota =
    QStringLiteral("(Select Max(R.Nome_Razao_Representante) From FA_Nota_Fiscal N Inner Join PG_Representante R On R.ID_Representante = N.ID_Representante"
                   " Where ")
    + kNota_do_Titulo + QStringLiteral(")");
const QString kID_Representante_da_Nota =
    QStringLiteral("(Select Max(R.ID_Representante) From FA_Nota_Fiscal N Inner Join PG_Representante R On R.ID_Representante = N.ID_Representante"
                   " Where ")
    + kNota_do_Titulo + QStringLiteral(")");
// The titles with their third party B, species C and company G.
const QString kTitulos = QStringLiteral(" From FI_Titulo A"
                                        " Inner Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
                                        " Inner Join FI_Especie_Titulo C On C.ID_Especie_Titulo = A.ID_Especie_Titulo"
                                        " Inner Join PG_Empresa G On G.ID_Empresa = A.ID_Empresa"
                                        " Where ");

QString Filtros(const Escolhas_de_Comissoes &e)
{
    return Filtro_Especies_Situacao_Empresas(e.Titulos) + Filtro_Periodos_e_Troca(e.Titulos) + Filtro_Representantes_dos_Titulos(e.Representantes);
}

} // namespace Sentencas_de_Comissoes

QString Filtro_Representantes_dos_Titulos(const QList<int> &Representantes)
{
    using namespace Sentencas_de_Comissoes;
    if (Representantes.isEmpty())
        return {};
    QStringList ids;
    for (int id : Representantes)
        ids << vx::sqlNumber(id);
    const QString lista = ids.join(QStringLiteral(", "));
    // A listed representative without a CNPJ/CPF still finds its own invoices.
    return QStringLiteral("    and Exists (Select 1 From FA_Nota_Fiscal N Inner Join PG_Representante R On R.ID_Representante = N.ID_Representante"
                          " Where %1 and (R.ID_Representante In (%2) or R.CNPJ_CPF_Representante In (Select L.CNPJ_CPF_Representante"
                          " From PG_Representante L Where L.ID_Representante In (%2) and L.CNPJ_CPF_Representante <> '')))")
        .arg(kNota_do_Titulo, lista);
}

QString Sentenca_Comissoes_Resumido(const Escolhas_de_Comissoes &e)
{
    using namespace Sentencas_de_Comissoes;
    return QStringLiteral("Select X.ID_Empresa, X.Nome_Razao_Representante, X.Razao_Social_Terceiro, X.Nome_Fantasia_Empresa, X.Descr_Especie_Titulo,"
                          " X.Razao_Social_Empresa, X.ID_Terceiro, Sum(X.Titulo_Valor) as Titulo_Valor, Sum(X.Titulo_Saldo) as Titulo_Saldo,"
                          " Sum(X.Juros_Valor) as Juros_Valor, Sum(X.Juros_Saldo) as Juros_Saldo, Sum(X.Multa_Valor) as Multa_Valor,"
                          " Sum(X.Multa_Saldo) as Multa_Saldo, Sum(X.Abatimento_Valor) as Abatimento_Valor,"
                          " X.Nome_Razao_Representante as Campo_para_Agrupamento"
                          " From (Select A.ID_Empresa, B.Nome_Fantasia as Razao_Social_Terceiro, G.Nome_Fantasia_Empresa, C.Descr_Especie_Titulo,"
                          " G.Razao_Social_Empresa, A.ID_Terceiro, A.Titulo_Valor, A.Titulo_Saldo, A.Juros_Valor, A.Juros_Saldo, A.Multa_Valor,"
                          " A.Multa_Saldo, A.Abatimento_Valor, IsNull(")
           + kNome_Representante_da_Nota
           // Titles whose invoice names nobody come together under an empty name.
           + QStringLiteral(", '') as Nome_Razao_Representante") + kTitulos + Filtros(e)
           + QStringLiteral(") X Group By X.ID_Empresa, X.Nome_Razao_Representante, X.Razao_Social_Terceiro, X.Nome_Fantasia_Empresa,"
                            " X.Descr_Especie_Titulo, X.Razao_Social_Empresa, X.ID_Terceiro"
                            " Order By X.ID_Empresa, X.Nome_Razao_Representante, X.Razao_Social_Terceiro");
}

QString Sentenca_Comissoes_Detalhado(const Escolhas_de_Comissoes &e)
{
    using namespace Sentencas_de_Comissoes;
    return QStringLiteral("Select A.ID_Titulo, A.ID_Empresa, B.Nome_Fantasia as Razao_Social_Terceiro, G.Nome_Fantasia_Empresa, C.Descr_Especie_Titulo,"
                          " G.Razao_Social_Empresa, A.FI_Numero_Titulo + '/' + A.FI_Parcela_Titulo as Numero_Titulo, A.FI_Numero_Titulo,"
                          " A.FI_Parcela_Titulo, A.ID_Terceiro, A.ID_Especie_Titulo, IsNull(A.Serie_Documento, '0') as Serie_Documento,"
                          " A.Numero_Documento, A.Data_Emissao, A.Data_Vencimento, A.ID_Status_Titulo, A.Titulo_Valor, A.Titulo_Saldo, A.Juros_Valor,"
                          " A.Juros_Saldo, A.Multa_Valor, A.Multa_Saldo, A.Abatimento_Valor, ")
           + kNome_Representante_da_Nota + QStringLiteral(" as Nome_Razao_Representante, ") + kID_Representante_da_Nota
           + QStringLiteral(" as ID_Representante, ") + Campo_Agrupamento_de_Titulos(Agrupamento_de_Titulos::Terceiro)
           + QStringLiteral(" as Campo_para_Agrupamento") + kTitulos + Filtros(e)
           // Name, then id (whatever its length), then due date.
           + QStringLiteral(" Order By A.ID_Empresa, RTrim(B.Razao_Social), A.ID_Terceiro, A.Data_Vencimento");
}

QString Sentenca_Familias_do_Titulo(int ID_Titulo)
{
    using namespace Sentencas_de_Comissoes;
    // The invoice of the title's own company and third party: another company's invoice of the
    // same number adds nothing.
    return QStringLiteral("Select Distinct T.Descricao_Tipo_Produto From FI_Titulo A Inner Join FA_Nota_Fiscal N On %1"
                          " Inner Join FA_Nota_Fiscal_Item I On I.ID_Serie = N.ID_Serie and I.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
                          " Inner Join CE_Produto P On P.ID_Produto = I.ID_Produto_Item_Fat"
                          " Inner Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                          " Where A.ID_Titulo = %2 Order By T.Descricao_Tipo_Produto")
        .arg(kNota_do_Titulo, vx::sqlNumber(ID_Titulo));
}
