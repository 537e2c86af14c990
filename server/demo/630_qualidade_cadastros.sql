-- The quality module's registers. Company 1 has three quality groups (cold rolled, hot rolled,
-- galvanised) and company 2 one, holding the highest group key; subgroups of company 1; the
-- qualities SAE 1008 (in two subgroups, used by available products), SAE 1020, DC04 and the
-- SAE 1010 that is no longer available; resistance, inspection, tolerance, coating, finish and
-- stamping codes; two tolerance rules (one with a restriction) and a skip-lot rule; company 1's
-- quality parameters (none for company 2); a pending inspection on a lot with balance (A003903),
-- another on A001005, a concluded one, and the lot A003901 with balance and no inspection. The
-- demo user may include, alter and delete tolerances (behaviour 81).
INSERT INTO CQ_Tipo_Resistencia (ID_Empresa, ID_Tipo_Resistencia, Descricao_Tipo_Resistencia) VALUES
  (1, 1, 'Baixa Resistência'), (1, 2, 'Média Resistência'), (1, 3, 'Alta Resistência'), (2, 1, 'Comercial');

INSERT INTO CQ_Qualidade_Material_Grupo (ID_Qualidade_Material_Grupo, ID_Empresa, Descr_Qualidade_Mat_Grupo, ID_Grupo_Produto,
                                         Ordem_no_Grupo_Produto) VALUES
  (1, 1, 'Aços Carbono Laminados a Frio', 1, 1), (2, 1, 'Aços Carbono Laminados a Quente', 2, 1),
  (3, 1, 'Aços Galvanizados', 4, 1), (12, 2, 'Aços Carbono da Filial', 1, 1);

INSERT INTO CQ_Qualidade_Material_SubGrupo (ID_Qualidade_Material_SubGrupo, Descr_Qualid_Mat_SubGrupo, ID_Qualidade_Material_Grupo,
                                            Ordem_no_Grupo_Qualidade) VALUES
  (1, 'Aços Carbono SAE', 1, 1), (2, 'Aços para Estampagem', 1, 2), (3, 'Aços Estruturais', 2, 1), (4, 'Galvanizados por Imersão', 3, 1),
  (5, 'SAE da Filial', 12, 1);

INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material, Controle_de_SkipLote,
                                   ID_Tipo_Resistencia, Qualidade_Disponivel, ID_Resp_Inclusao, Data_Inclusao,
                                   Perc_Carbono_Min, Perc_Carbono_Max, Perc_Manganes_Min, Perc_Manganes_Max,
                                   Perc_Fosforo_Max, Perc_Enxofre_Max, Limite_Escoamento_Min, Limite_Resistencia_Min,
                                   Limite_Resistencia_Max, Perc_Alongamento_Min) VALUES
  (1, 1, 'SAE 1008', 'S', 1, 'S', 1, '2016-02-01 08:00:00', 0.020, 0.100, 0.250, 0.500, 0.030, 0.035, 170, 270, 410, 30.000),
  (2, 1, 'SAE 1020', 'N', 2, 'S', 1, '2016-02-01 08:10:00', 0.180, 0.230, 0.300, 0.600, 0.030, 0.050, 210, 380, 520, 25.000),
  (3, 1, 'SAE 1010', 'N', 1, 'N', 1, '2016-02-01 08:20:00', 0.080, 0.130, 0.300, 0.600, 0.040, 0.050, NULL, NULL, NULL, NULL),
  (4, 1, 'DC04', 'S', 1, 'S', 1, '2016-02-01 08:30:00', NULL, 0.080, NULL, 0.400, 0.030, 0.030, 140, 270, 350, 38.000),
  (5, 2, 'SAE 1008', 'N', 1, 'S', 1, '2016-02-01 08:40:00', 0.020, 0.100, 0.250, 0.500, 0.030, 0.035, 170, 270, 410, 30.000);

INSERT INTO CQ_Qualidade_Material_SubGrupo_Material (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material) VALUES
  (1, 1), (1, 2), (1, 3), (2, 1), (2, 4), (5, 5);

INSERT INTO CQ_Status_Inspecao (ID_Status_Inspecao, Descricao_Status_Inspecao) VALUES
  (1, 'Aguardando Inspeção'), (2, 'Inspeção Concluída'), (3, 'Em Análise no Laboratório');

INSERT INTO CQ_Tipo_Inspecao (ID_Tipo_Inspecao, Descricao_Tipo_Inspecao) VALUES (1, 'Recebimento'), (2, 'Dimensional');

INSERT INTO CQ_Tipo_Tolerancia (ID_Tipo_Tolerancia, Descricao_Tipo_Tolerancia) VALUES
  (1, 'Espessura'), (2, 'Largura'), (3, 'Comprimento');

INSERT INTO CQ_Tipo_Revestimento (ID_Empresa, Cod_Tipo_Revestimento, Vlr_Ensaio_Individual, Vlr_Medio_Ensaio_Triplo) VALUES
  (1, 'GL150', 130, 150), (1, 'Z120', 100, 120), (1, 'Z275', 235, 275);

INSERT INTO CQ_Tipo_Acabamento (ID_Tipo_Acabamento, ID_Empresa, Descr_Tipo_Acabamento) VALUES
  (1, 1, 'Oleado'), (2, 1, 'Seco'), (3, 2, 'Oleado');

INSERT INTO CQ_Grau_Estampagem (ID_Grau_Estampagem, ID_Empresa, Descr_Grau_Estampagem) VALUES
  (1, 1, 'EM - Estampagem Média'), (2, 1, 'EP - Estampagem Profunda'), (3, 2, 'EM - Estampagem Média');

INSERT INTO CQ_Tolerancia (ID_Tolerancia, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, ID_Tipo_Resistencia, ID_Tipo_Tolerancia,
                           Tolerancia_Maxima, Tolerancia_Minima, Vlr_Inicial_Tipo_Tolerancia, Vlr_Final_Tipo_Tolerancia,
                           ID_Tipo_Restricao_1, Valor_Inicial_Restricao_1, Valor_Final_Restricao_1) VALUES
  (1, 1, 1, 1, 1, 1, 0.08, 0.08, 0.40, 2.00, NULL, NULL, NULL),
  (2, 1, 1, 1, 1, 1, 0.10, 0.10, 2.01, 3.00, 2, 1000.00, 1500.00);

INSERT INTO CQ_SkipLote (ID_Tipo_Produto, ID_Terceiro, ID_Empresa, Frequencia_Atual, Qtde_Sem_Insp_Frequ_Atual,
                         Qtde_Insp_Efet_Frequ_Atual, Qtde_Insp_Nec_Acresc_Frequ, SkipLote_Ativo) VALUES
  (10, 3003, 1, 4, 2, 3, 5, 'S');

INSERT INTO CQ_Parametro (ID_Empresa, ID_Resp_Mat_Sem_Certificado, Endereco_STM400_Cosipa, Endereco_Rede_Impr_Certif,
                          Travar_Programacao_Tol_Qualid, ID_Resp_Certif_Qualidade) VALUES
  (1, 4, '~/Vandrelux/STM400/*.TXT', '\\qualidade-01\certificados', 'N', 5);

INSERT INTO CQ_Inspecao (ID_Inspecao, ID_Empresa, Serie_Lote, ID_Lote, Observacao_Inspecao, ID_Status_Inspecao, ID_Tipo_Inspecao,
                         ID_Resp_Inclusao, Data_Inclusao, ID_Resp_Alteracao, Data_Alteracao, ID_Resp_Conclusao, Data_Conclusao) VALUES
  (3001, 1, 'A', 1005, 'Verificar oxidação nas bordas', 1, 1, 1, '2024-02-20 10:30:00', NULL, NULL, NULL, NULL),
  (3901, 1, 'A', 3903, 'Largura abaixo da nominal na conferência', 1, 2, 1, '2024-04-02 09:30:00', NULL, NULL, NULL, NULL),
  (3902, 1, 'A', 3902, 'Camada de zinco conferida', 2, 1, 1, '2024-04-03 14:30:00', 5, '2024-04-04 08:00:00', 5, '2024-04-04 08:00:00');

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (81, 'Manutenção de Tolerâncias', 'Incluir, alterar e excluir as regras de tolerância da qualidade');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 81, 'S');
