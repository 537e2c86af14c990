-- The gatehouse: a truck's entry with its driver, weighings, freight and exit, the statuses
-- of an entry and the numbered cards the scale identifies a truck by.

-- Weights are tonnes: unloading 01/03 gross and 02/04 tare, loading 01/03 tare and 02/04
-- gross; verification weighings are never compared. The freight figures are the server's.
ALTER TABLE PT_Entrada_Saida ADD COLUMNS (
  Documento_Motorista VARCHAR(30),
  KM_Entrada INTEGER,
  KM_Saida INTEGER,
  ID_Responsavel_Frete INTEGER REFERENCES PG_Responsavel_Frete,
  Numero_Cartao_PT_Entrada_Saida INTEGER,
  Processo_Entrada_Peso_01 NUMERIC(18,3),
  Processo_Entrada_Peso_02 NUMERIC(18,3),
  Processo_Entrada_Peso_03 NUMERIC(18,3),
  Processo_Entrada_Peso_04 NUMERIC(18,3),
  Processo_Saida_Peso_01 NUMERIC(18,3),
  Processo_Saida_Peso_02 NUMERIC(18,3),
  Processo_Saida_Peso_03 NUMERIC(18,3),
  Processo_Saida_Peso_04 NUMERIC(18,3),
  Verificacao_Peso_01 NUMERIC(18,3),
  Verificacao_Peso_02 NUMERIC(18,3),
  Verificacao_Peso_03 NUMERIC(18,3),
  Verificacao_Peso_04 NUMERIC(18,3),
  Justificativa_da_Verificacao VARCHAR(200),
  Observacoes_Gerais VARCHAR(200),
  ID_Resp_Data_Saida INTEGER REFERENCES CA_Entidade,
  Valor_Custos_Extras NUMERIC(18,2),
  Observacao_Custos_Extras VARCHAR(100),
  Calculo_por_Capac_Tot_de_Carga CHAR(1),
  Capacidade_Total_de_Carga NUMERIC(18,3),
  Custo_Unit_Frete_por_Tonelada NUMERIC(18,2),
  Aliquota_ICMS_Frete NUMERIC(6,2),
  Custo_Total_Frete NUMERIC(18,2),
  Custo_Total_Frete_com_ICMS NUMERIC(18,2),
  Divergencia_Eliminada CHAR(1),
  FOREIGN KEY (ID_Empresa, Numero_Cartao_PT_Entrada_Saida) REFERENCES PT_Cartao_Entrada_Saida
);
CREATE INDEX IF NOT EXISTS IX_PT_Entrada_Saida_Caminhao ON PT_Entrada_Saida (ID_Empresa, ID_Caminhao);

-- 1 being registered, 2 inside with its card, 3 awaiting approval, 4 accepted.
CREATE TABLE IF NOT EXISTS PT_Status_Entrada_Saida (
  ID_Status_PT_Entrada_Saida INTEGER PRIMARY KEY,
  Descr_Status_PT_Entrada_Saida VARCHAR(50) NOT NULL
);

CREATE TABLE IF NOT EXISTS PT_Cartao_Entrada_Saida (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Numero_Cartao_PT_Entrada_Saida INTEGER NOT NULL,
  Disponivel CHAR(1) NOT NULL,
  PRIMARY KEY (ID_Empresa, Numero_Cartao_PT_Entrada_Saida)
);
COMMENT ON TABLE PT_Cartao_Entrada_Saida IS 'Cartões de Portaria';
