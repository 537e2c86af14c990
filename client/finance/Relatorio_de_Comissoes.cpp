#include "client/finance/Relatorio_de_Comissoes.h"

#include "platform/format/SqlValue.h"

#include <QStringList>

namespace {

// The title's invoice: the one of its company and third party with its number and issue date.
const QString kNota_do_Titulo = QStringLiteral(
    "N.ID_Empresa = A.ID_Empresa and N.ID_Terceiro = A.ID_Terceiro and N.ID_Nota_Fiscal = A.Numero_Documento and N.Data_Emissao_NF_Fat = A.Data_Emissao");

const QString kValores = QStringLiteral("Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor");

QString Com_Prefixo(const QString &prefixo, const QString &colunas)
{
    QStringList out;
    for (const QString &c : colunas.split(QStringLiteral(", ")))
        out << prefixo + c;
    return out.join(QStringLiteral(", "));
}

// The titles of the choices with their third party B, species C and company G.
QString Origem_e_Filtros(const Escolhas_de_Comissoes &e)
{
    return QStringLiteral(" From FI_Titulo A"
                          " Inner Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
                          " Inner Join FI_Especie_Titulo C On C.ID_Especie_Titulo = A.ID_Especie_Titulo"
                          " Inner Join PG_Empresa G On G.ID_Empresa = A.ID_Empresa"
                          " Where ")
           + Filtro_Especies_Situacao_Empresas(e.Titulos) + Filtro_Periodos_e_Troca(e.Titulos) + Filtro_Representantes_dos_Titulos(e.Representantes);
}

} // namespace

QString Filtro_Representantes_dos_Titulos(const QList<int> &Representantes)
{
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
    const QString chaves = QStringLiteral("X.ID_Empresa, X.Nome_Razao_Representante, X.Razao_Social_Terceiro, X.Nome_Fantasia_Empresa,"
                                          " X.Descr_Especie_Titulo, X.Razao_Social_Empresa, X.ID_Terceiro");
    QStringList somas;
    for (const QString &c : kValores.split(QStringLiteral(", ")))
        somas << QStringLiteral("Sum(X.%1) as %1").arg(c);
    return QStringLiteral("Select ") + chaves + QStringLiteral(", ") + somas.join(QStringLiteral(", "))
           + QStringLiteral(", X.Nome_Razao_Representante as Campo_para_Agrupamento From (Select A.ID_Empresa, B.Nome_Fantasia as Razao_Social_Terceiro,"
                            " G.Nome_Fantasia_Empresa, C.Descr_Especie_Titulo, G.Razao_Social_Empresa, A.ID_Terceiro, ")
           + Com_Prefixo(QStringLiteral("A."), kValores) + QStringLiteral(", IsNull(")
           + Coluna_Representante_da_Nota(QStringLiteral("Nome_Razao_Representante"))
           // Titles whose invoice names nobody come together under an empty name.
           + QStringLiteral(", '') as Nome_Razao_Representante") + Origem_e_Filtros(e) + QStringLiteral(") X Group By ") + chaves
           + QStringLiteral(" Order By X.ID_Empresa, X.Nome_Razao_Representante, X.Razao_Social_Terceiro");
}

QString Sentenca_Comissoes_Detalhado(const Escolhas_de_Comissoes &e)
{
    return QStringLiteral("Select A.ID_Titulo, A.ID_Empresa, B.Nome_Fantasia as Razao_Social_Terceiro, G.Nome_Fantasia_Empresa, C.Descr_Especie_Titulo,"
                          " G.Razao_Social_Empresa, A.FI_Numero_Titulo + '/' + A.FI_Parcela_Titulo as Numero_Titulo, A.FI_Numero_Titulo,"
                          " A.FI_Parcela_Titulo, A.ID_Terceiro, A.ID_Especie_Titulo, IsNull(A.Serie_Documento, '0') as Serie_Documento,"
                          " A.Numero_Documento, A.Data_Emissao, A.Data_Vencimento, A.ID_Status_Titulo, ")
           + Com_Prefixo(QStringLiteral("A."), kValores) + QStringLiteral(", ") + Coluna_Representante_da_Nota(QStringLiteral("Nome_Razao_Representante"))
           + QStringLiteral(" as Nome_Razao_Representante, ") + Coluna_Representante_da_Nota(QStringLiteral("ID_Representante"))
           + QStringLiteral(" as ID_Representante, ") + Campo_Agrupamento_de_Titulos(Agrupamento_de_Titulos::Terceiro)
           + QStringLiteral(" as Campo_para_Agrupamento") + Origem_e_Filtros(e)
           // Name, then id (whatever its length), then due date.
           + QStringLiteral(" Order By A.ID_Empresa, RTrim(B.Razao_Social), A.ID_Terceiro, A.Data_Vencimento");
}

QString Sentenca_Familias_do_Titulo(int ID_Titulo)
{
    // The invoice of the title's own company and third party: another company's invoice of the
    // same number adds nothing.
    return QStringLiteral("Select Distinct T.Descricao_Tipo_Produto From FI_Titulo A Inner Join FA_Nota_Fiscal N On %1"
                          " Inner Join FA_Nota_Fiscal_Item I On I.ID_Serie = N.ID_Serie and I.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
                          " Inner Join CE_Produto P On P.ID_Produto = I.ID_Produto_Item_Fat"
                          " Inner Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                          " Where A.ID_Titulo = %2 Order By T.Descricao_Tipo_Produto")
        .arg(kNota_do_Titulo, vx::sqlNumber(ID_Titulo));
}
