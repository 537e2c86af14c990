#pragma once
// The title selection of a remittance batch without its widgets: the reads it makes of the
// batch, the finance parameters and the holidays (each one generic select of the finance
// module), the select of the titles the batch may take, narrowed by the user's filters, and the
// checks each chosen title passes before "inserir_fi_bordero_item" is sent.

#include "platform/format/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

// What the window is told of its batch when it is opened.
struct Bordero_do_Filtro {
    int ID_Bordero = 0;
    int ID_Especie_Titulo = 0;
    int ID_Empresa_Bordero = 0;
    int ID_Conta_Bordero = 0;
    int ID_Especie_Banco_Layout = 0;
};

// The filters as typed; blank texts and null dates filter nothing.
struct Filtros_do_Bordero {
    QString Numero_Titulo, Parcela;
    QString CNPJ_CPF_do_Terceiro;
    QDate Vencimento_Inicial, Vencimento_Final;
    QDate Emissao_Inicial, Emissao_Final;
    int ID_Pais = 0;
    int Codigo_Estado = 0;
    QString Municipio;
    bool Sem_Titulos_em_Carteira = true;
};

// Whether the batch's account is of group 9, 10 or 11 (accounts without a remittance file).
bool Verificar_Conta_Sem_Arquivo_Remessa(int ID_Bordero);
// The batch's stored layout species, 0 when empty.
int Retornar_Especie_Banco_Layout(int ID_Bordero);
// From now less one day (time of day kept) back over Saturdays, Sundays and the financial
// holidays of company 5's calendar, whichever company is current.
QDateTime Retornar_Dia_Util_Anterior();
// The due-date margin in days: for layout species 3, 5 and 6 minus the whole days back to the
// previous business day; otherwise the current company's Dias_Minimos_para_Bordero (0 when empty).
int Retornar_Dias_Minimos_Vencimento(int ID_Bordero);
int Retornar_Terceiro_do_Titulo(int ID_Titulo);
// The third party of the first title among the batch's items; 0 when it has none.
int Retornar_Terceiro_do_Bordero(int ID_Bordero);
// The current company's limit of an electronic payment (cents kept); 0 when empty.
vx::Decimal Retornar_Valor_Maximo_Pagamento();
// Whether the collection third party's name or address is longer than the payer name or
// address item of the batch's remittance layout (the payer of the batch's rows: the collection
// third party, else the title's own); false for payment layouts and accounts without a remittance
// file.
bool Verificar_Tamanho_Nome_Endereco(const Bordero_do_Filtro &bordero, int ID_Titulo);

// The third party of a title filter, chosen in TfrmProcura_Terceiro_Grid (customers first): its
// CNPJ/CPF, and its name in Razao_Social; both empty when nothing was chosen.
QString Escolher_Terceiro_do_Filtro(QWidget *Dono, QString &Razao_Social);

// The conditions of the filters typed (number, parcel, third party, due and issue periods,
// country and state) over FI_Titulo A and the payer's PG_Terceiro of alias Terceiro; typed values
// quoted.
QStringList Condicoes_dos_Filtros(const Filtros_do_Bordero &filtros, const QString &Terceiro);

// The select of the titles the batch may take, narrowed by the filters. Every typed value enters
// as a quoted literal.
QString Sentenca_dos_Titulos_do_Bordero(const Bordero_do_Filtro &bordero, const Filtros_do_Bordero &filtros);

// The message of the due-date start typed, or an empty text when the date is far enough ahead.
QString Verificar_Vencimento_Inicial(int ID_Bordero, const QDate &inicio);

// A chosen row of the list, as the checks read it.
struct Titulo_Escolhido {
    int ID_Titulo = 0;
    QString FI_Numero_Titulo, FI_Parcela_Titulo;
    vx::Decimal Titulo_Valor;
    QString Titulos_Permanecem_em_Carteira;
};

struct Inclusao_de_Titulos {
    QStringList Mensagens;   // one per refused row, in list order
    QList<int> Aceitos;      // the ids sent
    QString Comando;         // "inserir_fi_bordero_item", empty when nothing was accepted
};

// The checks a to e of each chosen row, in list order, and the command of the accepted ones.
Inclusao_de_Titulos Verificar_Titulos_Escolhidos(const Bordero_do_Filtro &bordero, int Empresa_Atual, const std::vector<Titulo_Escolhido> &escolhidos);
