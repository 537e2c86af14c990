#pragma once
// The select of the titles report, built from the user's choices alone (no widgets), so that
// the report window, the debit note and the commission reports compose the same rows: kinds,
// situation, companies, third parties (a company's branches by its CNPJ root), billing third
// parties (listing one keeps only the titles that have one), account groups and accounts, the
// three date ranges, exchange, interest-only and portfolio options, and the grouping column and
// sort of the printed report. Every value enters as a quoted literal or a number.

#include <QDate>
#include <QList>
#include <QString>

// A row of the third-party lists: its CNPJ root matches the branches of a legal entity.
struct Terceiro_da_Lista {
    QString Razao_Social;
    QString Tipo_de_Pessoa;
    QString CNPJ_CPF;
};

enum class Agrupamento_de_Titulos { Nenhum, Emissao, Vencimento, Terceiro, Contas, Grupo_Contas };
enum class Ordenacao_de_Titulos { Nenhuma, Emissao, Vencimento, Terceiro };

struct Escolhas_de_Titulos {
    QList<int> Especies; // in the order the boxes list them
    bool Aberto = false;
    bool Baixado = false;
    bool Todas_as_Filiais = false;
    int Empresa_Atual = 0;
    QList<Terceiro_da_Lista> Terceiros;
    bool Filiais_dos_Terceiros = true;
    QList<Terceiro_da_Lista> Terceiros_de_Cobranca;
    bool Filiais_dos_Terceiros_de_Cobranca = true;
    QList<int> Grupos_de_Contas;
    QList<int> Contas;
    // A range counts only with both dates.
    QDate Emissao_Inicial, Emissao_Final;
    QDate Vencimento_Inicial, Vencimento_Final;
    QDate Pagamento_Inicial, Pagamento_Final;
    bool Mostrar_Operacoes_Troca = false;
    bool Somente_Operacoes_Troca = false;
    bool Nao_Listar_Somente_Juros_Multas = false;
    bool Listar_Somente_Juros_Multas = false;
    bool Somente_Permanecem_em_Carteira = false;
    bool Nao_Listar_Permanecem_em_Carteira = false;
    Agrupamento_de_Titulos Agrupamento = Agrupamento_de_Titulos::Nenhum;
    Ordenacao_de_Titulos Ordenacao = Ordenacao_de_Titulos::Nenhuma;
};

// The titles select; with Apenas_Montar_SQL no grouping column and no sort (the debit note's).
QString Sentenca_Relatorio_de_Titulos(const Escolhas_de_Titulos &Escolhas, bool Apenas_Montar_SQL);

// The grouping's label on the report ("Emissão: ", "Terceiro: ", ...); empty without one.
QString Descricao_Agrupamento_de_Titulos(Agrupamento_de_Titulos Agrupamento);

// The payable titles and the funding requests foreseen in the due range, one list.
QString Sentenca_Contas_Pagar_e_Solicitacoes_Verba(const Escolhas_de_Titulos &Escolhas);

// The conditions other titles selects share, each beginning "    and ": the current company or
// its group, and one alternative per listed third party (a legal entity's CNPJ root with its
// branches when asked, else the exact number); no third party listed gives no condition.
QString Filtro_Empresas_dos_Titulos(bool Todas_as_Filiais, int Empresa_Atual);
// The same company condition on any column, without the "    and ".
QString Condicao_Empresas_dos_Titulos(const QString &Coluna, bool Todas_as_Filiais, int Empresa_Atual);
QString Filtro_Terceiros_dos_Titulos(const QString &Tabela, const QList<Terceiro_da_Lista> &Linhas, bool Filiais);

// The fragments the commission reports share with the titles select, over FI_Titulo A: the
// species, situation and companies (a condition without a leading "and"); the emission, due and
// payment ranges and the exchange options (conditions each beginning "    and "); the grouping
// column.
QString Filtro_Especies_Situacao_Empresas(const Escolhas_de_Titulos &Escolhas);
QString Filtro_Periodos_e_Troca(const Escolhas_de_Titulos &Escolhas);
QString Campo_Agrupamento_de_Titulos(Agrupamento_de_Titulos Agrupamento);

// The write-off movements of one title (types 4, 6 and 7); title 0 lists none.
QString Sentenca_Movimentos_de_Baixa(int ID_Titulo);
