#pragma once
// "Escrituração Contábil Digital - FCONT": the FCONT file ("LALU") of the current company's group
// for a period: blocks 0, I (chart, cost centres, balances, result accounts before closing), J
// (signatories), M (the declaration's parameters, opening balances, the period's result) and 9,
// through the SPED record writer. The file is put in place only when complete, so a stopped run
// leaves an earlier file as it was. The rules are in docs/accounting.md.

#include "client/accounting/Arquivo_Contabil.h"

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>
#include <QMap>
#include <QStringList>

#include <vector>

class Arquivo_SPED;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DirectoryEdit;
} // namespace vx

class TfrmCT_Escrituracao_Contabil_Digital_FCONT : public QDialog {
public:
    explicit TfrmCT_Escrituracao_Contabil_Digital_FCONT(QWidget *owner = nullptr);

    vx::DirectoryEdit *fneArquivo_a_Ser_Gerado = nullptr;
    vx::DBDateEdit *edtPeriodo_Inicial = nullptr;
    vx::DBDateEdit *edtPeriodo_Final = nullptr;
    QCheckBox *cbTodas_Filiais = nullptr;
    QComboBox *cbQualificacao_Pessoa_Juridica = nullptr;
    QComboBox *cbForma_Tributacao = nullptr;
    QComboBox *cboxIndicador_Inicio_Periodo = nullptr;
    QComboBox *cboxIndicador_Situacao_Especial = nullptr;
    QComboBox *cbTipo_Escrituracao = nullptr;
    QLineEdit *edtNumero_Recibo_Anterior = nullptr;
    QPushButton *btnProcessar = nullptr;

    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    vx::ClientDataSet cdsCT_Plano_Conta{QStringLiteral("cdsCT_Plano_Conta")};
    vx::ClientDataSet cdsCT_Plano_Conta_Referencial{QStringLiteral("cdsCT_Plano_Conta_Referencial")};
    vx::ClientDataSet cdsPG_Centro_Custo{QStringLiteral("cdsPG_Centro_Custo")};
    vx::ClientDataSet cdsLancamento_Contabil{QStringLiteral("cdsLancamento_Contabil")};

    // The trial balance of the run, in the order of the codes as text.
    std::vector<Linha_Balancete> RxMDBalancete_Patrimonial;
    int Nivel_Conta_Contabil = 0;

    // The special-situation items by the year of the initial date.
    void edtPeriodo_InicialExit();
    void Carregar_Indicador_Situacao_Especial();
    void btnProcessarClick();

    // The register types of block 9's count lines, in their order (32).
    static const QStringList &Registros_Bloco_9();
    // 31 December of the final date's year as DDMMYYYY.
    static QString Retornar_Data_Final_Exercicio(const QDate &Data_Final);

    // The run's values (the counts keep those of the last run).
    QDate Periodo_Inicial, Periodo_Final;
    QString Lista_Empresas, Codigo_Qualificacao, Tipo_Escrituracao, Forma_Tributacao, Indicador_Inicio_Periodo, Indicador_Situacao_Especial,
        Numero_Recibo_Anterior;
    int Total_Registro(const QString &Registro) const { return Totais_.value(Registro); }
    int Total_Registros_Arquivo() const { return Total_Arquivo_; }

private:
    bool Verificar_Parametros();
    void Gerar_Arquivo(const QString &Caminho);
    void Encerrar_Bloco(Arquivo_SPED &Arquivo, QChar Bloco);
    void Escrever_Bloco_0(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_I(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_J(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_M(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_9(Arquivo_SPED &Arquivo);
    void Carregar_Balancete();
    // Nature and kind of a trial-balance account; the account must be in the chart.
    QString Natureza(const Linha_Balancete &Linha) const;
    QString Tipo(const Linha_Balancete &Linha) const;

    Plano_de_Contas_Arquivo Plano_;
    QString Centro_Custo_; // the current company's general cost centre, in a run
    QMap<QString, int> Totais_;
    int Total_Arquivo_ = 0;
};
