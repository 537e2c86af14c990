#pragma once
// The accounting period lookups every accounting window shares: the available years, and the
// months of the chosen year with their names (Nome_do_Mes), listed again whenever the year
// changes. Windows bind their "Ano" and "Mês" lookup combos to these datasets (key Ano;
// key Mes, display Nome_do_Mes).

#include <QDate>
#include <QString>

class QCheckBox;

namespace vx {
class ClientDataSet;
class DBDateEdit;
class DBLookupComboBox;
class FormBuilder;
} // namespace vx

// Opens the years whose Disponivel is "S", in order (provider dspCT_Ano of the accounting module).
void Abrir_Anos_Contabeis_Disponiveis(vx::ClientDataSet &cdsCT_Ano);

// Opens the months of the year (0: none) through dspCT_Ano_Mes, whatever their own Disponivel;
// with Primeiro_Mes the list stands on its first month, as the entries search and the journal
// move there when the year changes.
void Abrir_Meses_do_Ano_Contabil(vx::ClientDataSet &cdsCT_Ano_Mes, int Ano, bool Primeiro_Mes = false);

// The months of the year chosen in Ano (none when it is empty), the first of them chosen in Mes:
// what the year lookup of the entries search and of the journal does when it changes.
void Escolher_Primeiro_Mes_do_Ano(vx::ClientDataSet &cdsCT_Ano_Mes, const vx::DBLookupComboBox &Ano, vx::DBLookupComboBox &Mes);

// The batch types, the available years and (no year yet) no months: the lookups of the entries
// window and of its search.
void Abrir_Listas_dos_Lancamentos(vx::ClientDataSet &cdsCT_Lote, vx::ClientDataSet &cdsCT_Ano, vx::ClientDataSet &cdsCT_Ano_Mes);

// The "Período" box of the windows that work on one month: the year and month lookups (dblkpAno,
// dblkpMes) over the two datasets, the available years opened, the first of them chosen with its
// first month (without Primeiro_Ano none, and no months); choosing another year chooses its
// first month.
struct Periodo_Contabil {
    vx::DBLookupComboBox *Ano = nullptr, *Mes = nullptr;
    int Ano_Escolhido() const; // 0 when none
    int Mes_Escolhido() const; // 0 when none
    // The year and month of a window that processes the month; without both it says
    // "Selecione o Ano e o Mês para processamento!" and answers false.
    bool Escolhido_para_Processar(int &Ano_Escolhido, int &Mes_Escolhido) const;
};
Periodo_Contabil Montar_Periodo_Contabil(vx::FormBuilder &form, vx::ClientDataSet &cdsCT_Ano, vx::ClientDataSet &cdsCT_Ano_Mes,
                                         bool Primeiro_Ano = true);

// A check box of a form's row, named and captioned.
QCheckBox *Caixa_de_Opcao(vx::FormBuilder &linha, const QString &Nome, const QString &Legenda);

// The box "Todas as Filiais" (cbTodas_as_Filiais, unticked) in a row of its own: the command then
// covers every company of the current company's group.
QCheckBox *Montar_Todas_as_Filiais(vx::FormBuilder &form);

// Whether the years of both dates are available; else "Ano da Contabilidade não disponível" and
// the first date of an unavailable year takes the focus.
bool Anos_das_Datas_Disponiveis(vx::DBDateEdit *Inicial, vx::DBDateEdit *Final);

// The companies a ledger covers, as the text its selects put inside "In (…)": the current company,
// or with Todas_as_Filiais the select of every company of its group (a company of no group is a
// group of its own).
QString Filtro_de_Empresas(bool Todas_as_Filiais);

// The companies' line of a heading: with Todas_as_Filiais the description of the current
// company's group; else its name, " - ", "CNPJ : " and its formatted CNPJ.
QString Empresas_no_Cabecalho(bool Todas_as_Filiais);

// Whether every company of the filter has balances for the date's month; else "Totalização Mensal
// não efetuada para as Empresas selecionadas!".
bool Saldos_do_Mes_nas_Empresas(const QString &Filtro, const QDate &Data);

// The group "Lançamentos" with "Data Inicial" (edtData_Inicial) "até" "Data Final" (edtData_Final).
void Montar_Datas_dos_Lancamentos(vx::FormBuilder &form, vx::DBDateEdit *&Inicial, vx::DBDateEdit *&Final);
