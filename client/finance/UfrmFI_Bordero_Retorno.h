#pragma once
// "Retorno de Borderos": a bank's return file read by its return layout and sent to the finance
// server in one command; the user's pending return items listed, processed (the server settles
// the titles) or deleted, and printed.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmFI_Bordero_Retorno : public QDialog {
public:
    explicit TfrmFI_Bordero_Retorno(QWidget *owner = nullptr);

    int ID_Banco_Layout = 0;
    QString Numero_do_Banco_Selecionado;
    QString Diretorio_Leitura_Gravacao;
    int Especie_Banco_Layout = 0;
    QString Arquivo_Retorno;
    QString Sentenca_SQL_Padrao;

    vx::ClientDataSet cdsFI_Banco{QStringLiteral("cdsFI_Banco")};
    vx::ClientDataSet cdsFI_Especie_Banco_Layout{QStringLiteral("cdsFI_Especie_Banco_Layout")};
    vx::ClientDataSet cdsFI_Banco_Layout{QStringLiteral("cdsFI_Banco_Layout")};
    vx::ClientDataSet cdsFI_Retorno_Bordero{QStringLiteral("cdsFI_Retorno_Bordero")};
    vx::DataSource dsFI_Retorno_Bordero;

    // ---- Components ----
    vx::DBLookupComboBox *dblkpFI_Banco = nullptr, *dblkpFI_Especie_Banco_Layout = nullptr;
    QLineEdit *edtArquivo_Retorno = nullptr;
    vx::DBGrid *dbgFI_Retorno_Bordero = nullptr;
    QLabel *lblTitulo = nullptr, *lblOcorrencia = nullptr, *lblTerceiro = nullptr, *lblInstrucao = nullptr;
    QPushButton *btn_Processar = nullptr, *btn_Excluir = nullptr, *btnImprimir = nullptr;

    // ---- Handlers ----
    void FormCreate();
    void dblkpFI_Especie_Banco_LayoutChange();
    void Busca_Layout_Banco_Selecionado();
    void btn_Selecionar_RetornoClick();
    void btn_ProcessarClick();
    void btn_ExcluirClick();
    void btnImprimirClick();
    void Atualizar_Lista_de_Retornos();
    // Reads the chosen file and sends its lines; the refusals and errors are shown.
    void Importar_Arquivo_de_Retorno();
    void Processar_Itens_Bordero();

private:
    QString Montar_Sentenca_SQL_Retornos() const;
    void Mostrar_Linha_Atual();
    bool Verificar_Exclusao_Permitida();
    void Visualizar_Relatorio(const QString &Titulo);
};
