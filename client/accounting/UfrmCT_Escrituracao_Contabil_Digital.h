#pragma once
// "Escrituração Contábil Digital - ECD": the SPED ECD file of the current company's group for a
// date range. The run checks the options, writes the blocks 0, I, J and 9 in their order through
// the SPED record writer into a work file beside the chosen one, then copies it into the chosen
// file with the line total in the opening and closing terms; the chosen file changes only when
// both are complete, so a failed run leaves an earlier file as it was. The rules are in
// docs/accounting.md.

#include "client/accounting/Arquivo_Contabil.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QMap>
#include <QStringList>

#include <vector>

class Arquivo_SPED;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
namespace vx {
class DBDateEdit;
class DBRadioGroup;
class DirectoryEdit;
} // namespace vx

class TfrmCT_Escrituracao_Contabil_Digital : public QDialog {
public:
    explicit TfrmCT_Escrituracao_Contabil_Digital(QWidget *owner = nullptr);

    vx::DirectoryEdit *fneArquivo_a_Ser_Gerado = nullptr;
    vx::DBDateEdit *edtPeriodo_Inicial = nullptr;
    vx::DBDateEdit *edtPeriodo_Final = nullptr;
    vx::DBRadioGroup *rgForma_Escrituracao_Contabil = nullptr;
    QLineEdit *edtNumero_Ordem_Instrumento_Escrituracao = nullptr;
    QLineEdit *edtNatureza_Livro = nullptr;
    vx::DBDateEdit *edtData_Arquivamento_Atos_Constitutivos = nullptr;
    vx::DBDateEdit *edtData_Arquivamento_Ato_Convencao = nullptr;
    vx::DBDateEdit *edtData_de_Encerramento_do_Exercicio_Social = nullptr;
    QComboBox *cboxIndicador_de_Existencia_de_NIRE = nullptr;
    QComboBox *cboxIndicador_de_Finalidade_da_Escrituracao = nullptr;
    QLineEdit *edtNIRE_Escrituracao_Substituida = nullptr;
    QLineEdit *edtHash_Escrituracao_Substituida = nullptr;
    QComboBox *cboxIndicador_Entidade_Sujeita_Auditoria_Independente = nullptr;
    QComboBox *cboxIndicador_Tipo_de_ECD = nullptr;
    QLineEdit *edtNome_Auditor = nullptr;
    QLineEdit *edtRegistro_Auditor = nullptr;
    QCheckBox *cbTodas_Filiais = nullptr;
    QLabel *lblProcessando = nullptr;
    QTimer *TmrPiscando = nullptr;
    QPushButton *btnProcessar = nullptr;
    // The counter labels by register type ("lblTotalizador_ECD_Registro_" + type).
    QMap<QString, QLabel *> Totalizadores;

    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    vx::ClientDataSet cdsCT_Plano_Conta{QStringLiteral("cdsCT_Plano_Conta")};
    vx::ClientDataSet cdsCT_Plano_Conta_Referencial{QStringLiteral("cdsCT_Plano_Conta_Referencial")};
    vx::ClientDataSet cdsPG_Centro_Custo{QStringLiteral("cdsPG_Centro_Custo")};
    vx::ClientDataSet cdsLancamento_Contabil{QStringLiteral("cdsLancamento_Contabil")};
    vx::ClientDataSet cdsPartida_Lancamento{QStringLiteral("cdsPartida_Lancamento")};

    // The accounts of the balance reply, in the order of the file (code as text).
    std::vector<Linha_Balancete> RxMDBalancete_Patrimonial;
    // The account-level walk's counter.
    int Nivel_Conta_Contabil = 0;

    // The register types of block 9's count lines, in their order.
    static const QStringList &Registros_Bloco_9();
    // The layout version by the year of the first date.
    static QString Versao_do_Layout(const QDate &Inicio);
    // A count of the closing records and of the terms' line total: nine digits.
    static QString Contagem(int Quantidade);
    // The final pass on one line: the line-count field of the opening or closing term gets the
    // file's total; any other line, and every other field, is kept.
    static QString Linha_com_Total(const QString &Linha, int Total_Registros_Arquivo);
    // An account as every record names it: the code as a whole number (a code stored with
    // leading zeros names the same account); a code that is no number stays as it is.
    static QString Codigo_da_Conta(const QString &ID_Conta_Contabil);
    // The nature of an account group (1 to 6); empty for any other group.
    static QString Natureza_da_Conta(qint64 ID_Plano_Conta_Grupo);
    // "S" for a totalling account ("T"), "A" for a posting one ("L"), else empty.
    static QString Tipo_da_Conta(const QString &Lancamento_ou_Totalizadora);
    // The entry number: batch in 2 digits, identifier in 10, the date as YYYYMMDD.
    static QString Numero_do_Lancamento(qint64 ID_Lote, qint64 Identificador_Lancto, const QDate &Data);
    // The side of a balance on an account of type "C" or "D"; empty for another type.
    static QString Indicador_do_Saldo(const QString &Tipo, const vx::Decimal &Saldo);
    // I155 after the code and cost centre: opening, its side, debits, credits, final, its side.
    static QStringList Saldos_I155(const QString &Tipo, const vx::Decimal &Inicial, const vx::Decimal &Debitos, const vx::Decimal &Creditos);

    void btnProcessarClick();

    // The run's values (the counters keep those of the last run).
    QDate Periodo_Inicial, Periodo_Final;
    QString Versao, Lista_Empresas;
    int Total_Registro(const QString &Registro) const { return Totais_.value(Registro); }
    int Total_Registros_Bloco(QChar Bloco) const { return Totais_Blocos_.value(Bloco); }
    int Total_Registros_Arquivo() const { return Total_Arquivo_; }

private:
    bool Verificar_Parametros();
    void Gerar_Arquivo(const QString &Caminho);
    void Escrever(Arquivo_SPED &Arquivo, const QString &Registro, const QStringList &Campos);
    void Encerrar_Bloco(Arquivo_SPED &Arquivo, QChar Bloco);
    void Escrever_Bloco_0(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_I(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_J(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_9(Arquivo_SPED &Arquivo);
    void Montar_Lista_Empresas();
    void Abrir_Empresas();
    void Carregar_Balancete();
    int Nivel_da_Conta(const QString &ID_Conta_Contabil);
    QString Centro_Custo_Geral(qint64 ID_Empresa);
    void Atualizar_Totalizadores();

    const Arquivo_SPED *Arquivo_ = nullptr; // the run's writer, while it runs
    QMap<QString, int> Totais_;
    QMap<QChar, int> Totais_Blocos_;
    int Total_Arquivo_ = 0;
    Plano_de_Contas_Arquivo Plano_; // the current company's chart, in a run
    QMap<qint64, QString> Centros_Custo_; // the general cost centre code by company, in a run
};
