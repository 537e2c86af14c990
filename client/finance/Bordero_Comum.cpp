/*
 * Takes a remittance batch through the bank file and the server command, and asks what must be
 * settled before a cancellation. Remeter_Bordero ties the steps together: it has
 * Gerar_Arquivo_de_Remessa write the file, sends the command, reads the reply with
 * Movimento_da_Resposta, and takes the file away if a step after the writing fails. The functions
 * keep no state of their own; the last reply stays in frmMain->Resultado_XML.
 */
#include "client/finance/Bordero_Comum.h"

#include "client/finance/UGera_txt_do_Bordero.h"
#include "client/shell/UfrmCadastroPadrao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QFile>

void Recarregar_com_Procura(TfrmPadraoCadastro &Janela, const QString &Filtro, const QString &Chave)
{
    Janela.Sentenca_SQL_Atual = Filtro.trimmed().isEmpty() ? Janela.Sentenca_SQL_Padrao : Filtro.trimmed();
    // The default select comes back even when the reload throws, so the next action's reload
    // shows the user's batches awaiting sending again.
    struct Padrao_de_Volta {
        TfrmPadraoCadastro &j;
        ~Padrao_de_Volta() { j.Sentenca_SQL_Atual = j.Sentenca_SQL_Padrao; }
    } volta{Janela};
    Janela.Reabrir_no_Mesmo_Registro(Chave, false);
}

std::optional<QString> Motivo_do_Cancelamento(int ID_Status_Bordero, const std::function<bool()> &Titulos_Fora_do_Banco)
{
    if (ID_Status_Bordero != vx::domain::Status_Bordero::Remetido) {
        vx::information(QStringLiteral("Borderô em status que impede seu cancelamento!"));
        return std::nullopt;
    }
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Cancelar_Bordero, false)) {
        vx::information(QStringLiteral("Usuário não tem permissão para o cancelamento de Borderô"));
        return std::nullopt;
    }
    // The callback is optional, and calling an empty std::function would throw, so it is tested
    // first. An answer of true blocks the cancellation.
    if (Titulos_Fora_do_Banco && Titulos_Fora_do_Banco()) {
        vx::information(QStringLiteral("Existe um ou mais títulos pertencentes a este Borderô\rque não estão mais em poder do Banco!"));
        return std::nullopt;
    }
    // Declining here is the one exit that shows no message.
    if (!vx::confirm(QStringLiteral("Este Borderô será cancelado.\rConfirma a Operação?")))
        return std::nullopt;
    const std::optional<QString> motivo =
        vx::inputBox(QStringLiteral("Cancelamento de Borderô já Remetido"), QStringLiteral("Informe o motivo :"));
    // No answer and an answer made only of spaces end alike, with the message and no reason
    // returned.
    if (!motivo || motivo->trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
        return std::nullopt;
    }
    return motivo->trimmed();
}

void Mostrar_Detalhes_do_Cancelamento(QWidget *Dono, int Numero_do_Bordero, const QDateTime &Data_Cancelamento,
                                      const QString &Motivo, int ID_Resp_Cancelamento)
{
    TfrmMotivo_de_Cancelamento motivo(Dono);
    motivo.Identificador_Processo = QStringLiteral("Borderô: %1").arg(Numero_do_Bordero);
    // An invalid moment is shown as blank text and never reaches the formatter.
    motivo.Data_Cancelamento = Data_Cancelamento.isValid() ? vx::dateTimeToStr(Data_Cancelamento) : QString();
    motivo.Motivo_Cancelamento = Motivo;
    motivo.ID_Entidade_Resp_Cancelamento = ID_Resp_Cancelamento;
    vx::showModal(motivo);
}

bool Gerar_Arquivo_de_Remessa(QObject *Dono, int Numero_do_Bordero, const QString &Arquivo, bool Instrucao_Avulsa)
{
    TGera_txt_do_Bordero gera(Dono);
    gera.Numero_do_Bordero = Numero_do_Bordero;
    gera.Arquivo_de_Remessa = Arquivo;
    gera.Arquivo_de_Remessa_Instrucao_Avulsa = Instrucao_Avulsa;
    // The three inputs must be set before this call, and the outcome is read from the object
    // afterwards, so it has to live until the return.
    gera.Execute();
    return gera.Geracao_do_TXT_OK;
}

int Movimento_da_Resposta(const QDomDocument &Resposta)
{
    bool ok = false;
    // Only direct children of the root are searched. A missing element has empty text, on which
    // toInt fails, so an empty document ends as 0 without a special case. "57" gives 57, while
    // "57.5" gives 0.
    const int movimento =
        Resposta.documentElement().firstChildElement(QStringLiteral("id_movimento")).text().trimmed().toInt(&ok);
    return ok ? movimento : 0;
}

std::optional<int> Remeter_Bordero(QObject *Dono, const TRemessa_do_Bordero &Remessa, const QDomDocument &Comando)
{
    const bool com_arquivo = !Remessa.Arquivo.isEmpty();
    // With an empty Arquivo the generation is skipped, but the check and the command below still
    // run.
    if (com_arquivo && !Gerar_Arquivo_de_Remessa(Dono, Remessa.Numero_do_Bordero, Remessa.Arquivo, Remessa.Instrucao_Avulsa))
        return std::nullopt;
    // A file the bank would take for a remittance the server never registered must not stay.
    const auto remover_arquivo = [&] {
        if (com_arquivo)
            QFile::remove(Remessa.Arquivo);
    };
    // The file already exists at this point, so a failed check has to remove it before leaving.
    if (Remessa.Conferir_antes_do_Comando && !Remessa.Conferir_antes_do_Comando()) {
        remover_arquivo();
        return std::nullopt;
    }
    Resposta_Comando resposta;
    try {
        resposta = Executar_Comando(Enviar_Comando_SFI, Comando);
    } catch (...) {
        // The file goes first, then the bare throw passes the same exception on, so the caller
        // still learns why the command failed.
        remover_arquivo();
        throw;
    }
    // Stored before the reply is judged, so a refused reply can be read there too.
    frmMain->Resultado_XML = resposta.Xml;
    const int movimento = Movimento_da_Resposta(resposta.Xml);
    // When a movement is required, 57 passes and a missing one, read as 0, fails. When it is not,
    // an accepted reply passes if its text is blank or its XML has a root element; text that gave
    // no root counts as failure. Success can then answer 0, so a caller must test whether the
    // optional holds a value, not whether the number is above zero.
    if (resposta.Aceito() && (Remessa.Exigir_Movimento ? movimento > 0 : resposta.Texto.trimmed().isEmpty() || !resposta.Xml.documentElement().isNull()))
        return movimento;
    remover_arquivo();
    if (!resposta.Recusa.isEmpty())
        vx::information(resposta.Recusa);
    vx::information(Remessa.Mensagem_de_Erro);
    return std::nullopt;
}

void Visualizar_Movimento_do_Bordero(QWidget *Dono, int ID_Movimento)
{
    // The movement is handed over as a property set by name, which the compiler does not check, so
    // a renamed property has to be changed here as well.
    vx::WindowRegistry::instance().open(QStringLiteral("TrptFI_Movimento"), Dono,
                                        [&](QWidget &w) { w.setProperty("ID_Movimento_Selecionado", ID_Movimento); });
}
