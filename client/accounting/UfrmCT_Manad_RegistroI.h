#pragma once
// "Manad - Registro I": block I (the accounting block) of the MANAD file of one calendar year for
// the current company's group, or the current company alone: the chart, the cost centres, the
// monthly balances of the posting accounts, the entries with their lines, the result accounts'
// balances before closing, the block's closing and one count line per register. MANAD lines
// begin with the register code. The file is put in place only when complete, so a stopped run
// leaves an earlier file as it was. The rules are in docs/accounting.md.

#include "client/accounting/Arquivo_Contabil.h"

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
namespace vx {
class DBRadioGroup;
class DirectoryEdit;
class TextFileOutput;
} // namespace vx

class TfrmCT_Manad_RegistroI : public QDialog {
public:
    explicit TfrmCT_Manad_RegistroI(QWidget *owner = nullptr);

    QGroupBox *gbArquivo_Gerado = nullptr;
    vx::DirectoryEdit *fneArquivo_a_Ser_Gerado = nullptr;
    QComboBox *cbAno_Referencia = nullptr;
    vx::DBRadioGroup *rgForma_Escrituracao_Contabil = nullptr;
    QCheckBox *cbTodas_Filiais = nullptr;
    QPushButton *btnProcessar = nullptr;
    QLabel *lblProcessando = nullptr;
    QTimer *TmrPiscando = nullptr;
    // The counter labels by register type ("lblTotalizador_Manad_Registro_" + type).
    QMap<QString, QLabel *> Totalizadores;

    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    vx::ClientDataSet cdsCT_Plano_Conta{QStringLiteral("cdsCT_Plano_Conta")};
    vx::ClientDataSet cdsPG_Centro_Custo{QStringLiteral("cdsPG_Centro_Custo")};
    vx::ClientDataSet cdsLancamento_Contabil{QStringLiteral("cdsLancamento_Contabil")};
    vx::ClientDataSet cdsPartida_Lancamento{QStringLiteral("cdsPartida_Lancamento")};

    // The chart of the run, in the order of the codes as text.
    std::vector<Linha_Balancete> RxMDPlano_de_Contas;
    int Nivel_Conta_Contabil = 0;

    void btnProcessarClick();

    // The register types of block I with a counter, in the order of their count lines.
    static const QStringList &Registros_Bloco_I();
    // A MANAD line: the code first; the closing bar only where the layout has it.
    static QString Linha(const QString &Registro, const QStringList &Campos, bool Barra_Final);
    // The nature of an account group: 1 "1", 2 "2", 3 "5", 4 "4", 5 and 6 "9"; empty for any other.
    static QString Retornar_Codigo_Natureza_Conta(qint64 ID_Plano_Conta_Grupo);
    // I150 after the account and month: opening, its side, debits, credits, final, its side; a
    // type other than "C" or "D" gives the side "C".
    static QStringList Saldos_I150(const QString &Tipo, const vx::Decimal &Inicial, const vx::Decimal &Debitos, const vx::Decimal &Creditos);

    // The run's values (the counts keep those of the last run).
    int Ano = 0;
    QString Lista_Empresas;
    int Total_Registro(const QString &Registro) const { return Totais_.value(Registro); }
    int Total_Registros_Bloco_I() const { return Total_Bloco_I_; }

private:
    bool Verificar_Parametros();
    void Gerar_Arquivo(const QString &Caminho);
    void Escrever(const QString &Registro, const QStringList &Campos);
    void Escrever_Plano_de_Contas();
    void Escrever_Saldos_Mensais();
    void Escrever_Lancamentos();
    void Escrever_Encerramento();
    void Atualizar_Totalizadores();

    vx::TextFileOutput *Saida_ = nullptr; // the run's file, while it runs
    Plano_de_Contas_Arquivo Plano_;
    QMap<QString, int> Totais_;
    int Total_Bloco_I_ = 0;
};
