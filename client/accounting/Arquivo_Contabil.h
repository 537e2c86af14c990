#pragma once
// What the legal accounting files (ECD, FCONT, MANAD) share: the file box, the run with its
// button off and its blinking label and counters, the company list of the current company's
// group, the accounts of the trial-balance command's reply in the order of their codes as text,
// the current company's chart read once per run with the level walk over its totalling accounts,
// the general cost centre, and the stop of a run with a message (an earlier file then stays as it
// was).

#include "platform/format/Decimal.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <functional>
#include <vector>

class QDomDocument;
class QGroupBox;
class QLabel;
class QObject;
class QTimer;
class QWidget;
namespace vx {
class ClientDataSet;
class DBDateEdit;
class DirectoryEdit;
class FormBuilder;
} // namespace vx

// The group "Arquivo a ser gerado" (named Nome_do_Grupo) in the row, with the file edit
// fneArquivo_a_Ser_Gerado and its save dialog; the group through Grupo when asked.
vx::DirectoryEdit *Montar_Arquivo_a_Ser_Gerado(vx::FormBuilder &Linha, const QString &Nome_do_Grupo, QGroupBox **Grupo = nullptr);

// The group "Período a processar" in the row, with the date edits edtPeriodo_Inicial ("Inicial")
// and edtPeriodo_Final ("Final").
void Montar_Periodo_a_Processar(vx::FormBuilder &Linha, vx::DBDateEdit *&Inicial, vx::DBDateEdit *&Final);

// Runs the writing with the control off (the counter refresh lets clicks through): true when it
// ended, false when it stopped with a message; any other error goes on once the control is back.
bool Executar_Geracao(QWidget *Controle, const std::function<void()> &Gerar);

// The 200 ms timer (TmrPiscando) that blinks the processing label while a file is written.
QTimer *Criar_Temporizador_Piscando(QObject *Dono, QLabel *lblProcessando);
// The label shown blinking for as long as this lives; stopped and hidden however the run ends.
class Piscando {
public:
    Piscando(QTimer *Temporizador, QLabel *Rotulo);
    ~Piscando();
    Piscando(const Piscando &) = delete;
    Piscando &operator=(const Piscando &) = delete;

private:
    QTimer *Temporizador_;
    QLabel *Rotulo_;
};

// Each counter label by its register type reads "Registro <type>: " and the count in 8 digits;
// then the window's pending events run, so the labels repaint and the blinking label ticks.
void Mostrar_Totalizadores(const QMap<QString, QLabel *> &Rotulos, const QMap<QString, int> &Totais);

// A column of the dataset's current row, by name.
QString Campo_Texto(vx::ClientDataSet &Tabela, const char *Nome);
qint64 Campo_Inteiro(vx::ClientDataSet &Tabela, const char *Nome);
vx::Decimal Campo_Valor(vx::ClientDataSet &Tabela, const char *Nome);

// The run was stopped with a message already shown.
struct Execucao_Interrompida {};
// Shows the message and stops the run.
[[noreturn]] void Interromper_Arquivo(const QString &Mensagem);

// The company ids the file covers, joined by ", ": with Todas_Filiais every company of the
// current company's group in the order read (through cdsPG_Empresa), else the current company.
QString Montar_Lista_Empresas_do_Grupo(vx::ClientDataSet &cdsPG_Empresa, bool Todas_Filiais);

// The code of the general cost centre of the company's accounting parameters, trimmed; "0"
// without one.
QString Retornar_Codigo_Centro_Custo_Geral(qint64 ID_Empresa);
// Opens the distinct general cost centres (Codigo_Centro_Custo, Descricao_CC) of the companies
// of the list, by code.
void Abrir_Centros_Custo_Gerais(vx::ClientDataSet &cdsPG_Centro_Custo, const QString &Lista_Empresas);

// One account of the trial-balance reply.
struct Linha_Balancete {
    QString ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora;
    vx::Decimal Saldo_Inicial, Total_de_Debitos, Total_de_Creditos;
};

// Sends "processar_balancete_patrimonial" and reads every "dados_do_balancete" of the reply (an
// empty reply has none), sorted by code compared as case-insensitive text ("10" before "9");
// a refusal stops the run with its text. Codes and descriptions come trimmed.
std::vector<Linha_Balancete> Processar_Balancete(const QDomDocument &Pedido);

// The current company's chart, read once per run.
class Plano_de_Contas_Arquivo {
public:
    struct Conta {
        qint64 Grupo = 0;
        QString Lancamento_ou_Totalizadora, Totalizadora, Tipo;
    };

    // Reads the chart of the company through the dataset (provider dspCT_Plano_Conta).
    void Carregar(vx::ClientDataSet &cdsCT_Plano_Conta, qint64 ID_Empresa);
    // The account, or nullptr when the chart does not hold it.
    const Conta *Procurar(const QString &ID_Conta_Contabil) const;
    // The account; one the chart does not hold stops the run naming it.
    const Conta &Exigir(const QString &ID_Conta_Contabil) const;
    // 1 for an account without a totalling account, 2 for its children and so on; a chain of
    // totalling accounts that comes back to an account stops the run naming both.
    int Nivel(const QString &ID_Conta_Contabil) const;

private:
    QHash<QString, Conta> Contas_;
    qint64 Empresa_ = 0;
};
