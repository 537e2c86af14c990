#pragma once
// "Escrituração Contábil Digital - ECD": the SPED ECD file of the current company's group for a
// date range. The run checks the options, writes the blocks 0, I, J and 9 in their order through
// the SPED record writer into a work file beside the chosen one, then copies it into the chosen
// file with the line total in the opening and closing terms; the chosen file changes only when
// both are complete, so a failed run leaves an earlier file as it was. The rules are in
// docs/accounting.md.

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>
#include <QMap>
#include <QStringList>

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

    // The register types of block 9's count lines, in their order.
    static const QStringList &Registros_Bloco_9();
    // The layout version by the year of the first date.
    static QString Versao_do_Layout(const QDate &Inicio);
    // A count of the closing records and of the terms' line total: nine digits.
    static QString Contagem(int Quantidade);
    // The final pass on one line: the line-count field of the opening or closing term gets the
    // file's total; any other line, and every other field, is kept.
    static QString Linha_com_Total(const QString &Linha, int Total_Registros_Arquivo);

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
    void Atualizar_Totalizadores();

    const Arquivo_SPED *Arquivo_ = nullptr; // the run's writer, while it runs
    QMap<QString, int> Totais_;
    QMap<QChar, int> Totais_Blocos_;
    int Total_Arquivo_ = 0;
};
