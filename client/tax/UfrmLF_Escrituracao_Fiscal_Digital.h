#pragma once
// "Escrituração Fiscal Digital - EFD": the SPED EFD ICMS/IPI file of the current company for a
// period. The run checks the options and the data, asks for the ICMS due date, then writes the
// blocks of the layout in their order into a temporary file beside the chosen one, which takes
// its place only when the last block is written; any error leaves an earlier file as it was.
// The rules are in docs/tax.md.

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

#include <vector>

class Arquivo_SPED;
class QComboBox;
class QPushButton;
namespace vx {
class DBDateEdit;
class DirectoryEdit;
} // namespace vx

class TfrmLF_Escrituracao_Fiscal_Digital : public QDialog {
public:
    explicit TfrmLF_Escrituracao_Fiscal_Digital(QWidget *owner = nullptr);

    vx::DirectoryEdit *fneArquivo_a_Ser_Gerado = nullptr;
    vx::DBDateEdit *edtPeriodo_Inicial = nullptr;
    vx::DBDateEdit *edtPeriodo_Final = nullptr;
    QComboBox *cboxFinalidade_do_Arquivo = nullptr;
    QComboBox *cboxPerfil_Apresentacao_Arquivo_Fiscal = nullptr;
    QComboBox *cboxIndicador_Tipo_Atividade = nullptr;
    QComboBox *cbDetalhar_Registros_de_Inventario = nullptr;
    QComboBox *cbMotivo_Inventario = nullptr;
    QPushButton *btnProcessar = nullptr;

    vx::ClientDataSet cdsLF_Mercadoria{QStringLiteral("cdsLF_Mercadoria")};
    vx::ClientDataSet cdsPG_Unidade{QStringLiteral("cdsPG_Unidade")};
    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    vx::ClientDataSet cdsNotas_Faltantes{QStringLiteral("cdsNotas_Faltantes")};
    vx::ClientDataSet cdsLF_Apuracao{QStringLiteral("cdsLF_Apuracao")};

    // The run's settings (one run).
    bool Detalhar_Registros_de_Inventario = false;
    QString Versao_do_Layout;
    QString Zeros_a_Esquerda_Produto;
    QString Finalidade, Perfil, Atividade, Motivo_Inventario;
    QDate Periodo_Inicial, Periodo_Final, Data_Vencimento_ICMS, Data_do_Estoque;

    void btnProcessarClick();

    // The block writers, in the order of the file; each later block adds its own here.
    using Escritor_Bloco = void (TfrmLF_Escrituracao_Fiscal_Digital::*)(Arquivo_SPED &);
    std::vector<Escritor_Bloco> Blocos;
    void Escrever_Bloco_0(Arquivo_SPED &Arquivo);

    // 0005 from the own third party's trade name, CEP, address, number, complement,
    // district, phone and fax (area code and number) and e-mail.
    static QStringList Campos_0005(const QStringList &Terceiro);
    // 0150 from the participant select's row (its columns by name).
    static QStringList Campos_0150(const vx::ClientDataSet &Participante);
    // The participants' code as every record writes it: the document's digits, or the third
    // party's key when it has none (a foreign customer).
    static QString Coluna_Cod_Part(const QString &Terceiro);

    QString Sentenca_Notas_Faltantes() const;
    QString Sentenca_Participantes() const;
    QString Sentenca_Unidades() const;

private:
    bool Verificar_Parametros();
    void Gerar_Arquivo(const QString &Caminho);
};
